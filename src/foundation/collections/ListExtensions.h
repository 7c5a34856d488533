// Using a list as a stack whose top is its first element, and editing it in place. Naming an element that is
// not there throws std::out_of_range.
#pragma once

#include <vector>

#include "foundation/util/Indexes.h"

namespace ListExtensions {

template <class T>
void AddFirst(std::vector<T>& self, std::type_identity_t<T> item) {
    self.insert(self.begin(), std::move(item));
}

template <class T>
void AddLast(std::vector<T>& self, std::type_identity_t<T> item) {
    self.push_back(std::move(item));
}

// Removes the element, and gives it.
template <class T>
T RemoveAt(std::vector<T>& self, int index) {
    T item = std::move(self.at(index));
    self.erase(self.begin() + index);
    return item;
}

void RemoveFirst(auto& self) {
    RemoveAt(self, 0);
}
void RemoveLast(auto& self) {
    RemoveAt(self, LocalApplication::Util::LastIndex(self));
}

template <class T>
void Push(std::vector<T>& self, std::type_identity_t<T> item) {
    AddFirst(self, std::move(item));
}

auto Peek(const auto& self) {
    return self.at(0);
}
auto Pop(auto& self) {
    return RemoveAt(self, 0);
}

template <class T>
void ReplaceAt(std::vector<T>& self, int index, std::type_identity_t<T> item) {
    self.at(index) = std::move(item);
}

// One element makes way for all of the items.
template <class T>
void ReplaceAtRange(std::vector<T>& self, int index, std::type_identity_t<std::vector<T>> items) {
    RemoveAt(self, index);
    self.insert(self.begin() + index, items.begin(), items.end());
}

}  // namespace ListExtensions

// Lookups that take any index.
namespace LocalApplication::ListExtensionsLocal {

auto TryGet(const Util::List auto& a, int index) {
    return Util::TryGetValue(a, index);
}

template <Util::List T>
auto Get(const T& a, int index, const std::ranges::range_value_t<T>& defaultValue = {}) {
    return TryGet(a, index).value_or(defaultValue);
}

}  // namespace LocalApplication::ListExtensionsLocal
