// Summing, filling, counting and growing lists. What takes any range takes a Grid too.
#pragma once

#include <numeric>
#include <span>
#include <vector>

#include "foundation/collections/EnumUtil.h"
#include "foundation/util/Indexes.h"

namespace LocalApplication::Util {

template <class T>
void Swap(T& lhs, T& rhs) {
    std::swap(lhs, rhs);
}

// b when `current` is a, and otherwise a.
template <class T>
T Toggle(const T& current, const T& a, const T& b) {
    return current == a ? b : a;
}

// Wraps around at 32 bits.
inline int Sum(std::span<const int> a) {
    return static_cast<int>(std::accumulate(a.begin(), a.end(), 0u));
}
// Up to and including the index, which is clipped to the list.
inline int SumUntil(std::span<const int> a, int index) {
    return Sum(a.first(ClipIndex(a, index) + 1));
}

template <std::ranges::range R>
void Fill(R& a, const std::ranges::range_value_t<R>& v) {
    std::fill(std::begin(a), std::end(a), v);
}

template <std::ranges::range R>
void Replace(R& a, std::ranges::range_value_t<R> before, std::ranges::range_value_t<R> after) {
    std::replace(std::begin(a), std::end(a), before, after);
}

template <class T>
std::vector<T> CreateFilledArray(int size, const T& v) {
    return std::vector<T>(size, v);
}

// The array grows to hold the index, whatever `doExpand` says. A negative index does nothing.
template <class T>
void SetToArray(std::vector<T>& a, int index, std::type_identity_t<T> value,
                [[maybe_unused]] bool doExpand = true) {
    if (index < 0) return;
    if (!IsValidIndex(a, index)) a.resize(std::size_t{1} + index);
    a[index] = std::move(value);
}

int MaxLengthOfArrays(const List auto&... arrays) {
    return std::max({0, LastIndex(arrays) + 1 ...});
}

template <std::ranges::range R>
int CountValue(const R& a, const std::ranges::range_value_t<R>& value) {
    return static_cast<int>(std::ranges::count(a, value));
}

// How many elements are not `nullValue`.
template <List T>
int Length(const T& a, const std::ranges::range_value_t<T>& nullValue = {}) {
    return LastIndex(a) + 1 - CountValue(a, nullValue);
}

template <NamedEnum E>
std::vector<E> GetEnumValues() {
    return EnumUtil::GetValuesList<E>();
}

}  // namespace LocalApplication::Util
