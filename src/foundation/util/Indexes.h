// Testing an index, and stepping it through a list.
#pragma once

#include <optional>
#include <ranges>
#include <stdexcept>
#include <string_view>

#include "foundation/util/Numbers.h"

namespace LocalApplication::Util {

template <class T>
concept List = std::ranges::random_access_range<T> && std::ranges::sized_range<T> &&
    !std::convertible_to<T, std::string_view>;

int LastIndex(const List auto& a) {
    return static_cast<int>(std::ranges::ssize(a)) - 1;
}
bool IsValidIndex(const List auto& a, int i) {
    return i >= 0 && i <= LastIndex(a);
}
bool IsNullOrEmpty(const List auto& a) {
    return std::ranges::empty(a);
}

template <List T>
bool IsNullOrEmpty(const std::optional<T>& a) {
    return !a || IsNullOrEmpty(*a);
}

// These three stop at the ends, and give -1 for an empty list.
int ClipIndex(const List auto& a, int i) {
    return Clip(i, 0, LastIndex(a));
}
int NextIndex(const List auto& a, int i, int addend = 1) {
    return Inc(i, 0, LastIndex(a), addend);
}
int PreviousIndex(const List auto& a, int i, int addend = 1) {
    return Dec(i, 0, LastIndex(a), addend);
}

// These two wrap around, and give 0 for an empty list.
int NextIndexLoop(const List auto& a, int i, int addend = 1) {
    return Incr(i, 0, LastIndex(a), addend);
}
int PreviousIndexLoop(const List auto& a, int i, int addend = 1) {
    return Decr(i, 0, LastIndex(a), addend);
}

template <List T>
std::optional<std::ranges::range_value_t<T>> TryGetValue(const T& a, int index) {
    if (!IsValidIndex(a, index)) return std::nullopt;
    return std::ranges::begin(a)[index];
}

// Throws std::out_of_range for an index that is not valid.
auto ElementAt(const List auto& a, int index) {
    if (auto value = TryGetValue(a, index)) return *std::move(value);
    throw std::out_of_range("that index is outside the list");
}

}  // namespace LocalApplication::Util
