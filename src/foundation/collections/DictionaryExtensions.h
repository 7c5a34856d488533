// Lookups with a fallback, and walking a dictionary's keys in the order in which it lists them. For the order
// of insertion, use a vector of pairs.
#pragma once

#include <functional>
#include <vector>

#include "foundation/util/Numbers.h"

namespace LocalApplication::DictionaryExtensions {

template <class Map>
typename Map::mapped_type Get(const Map& dic, const typename Map::key_type& key,
                              typename Map::mapped_type nullValue = {}) {
    const auto found = dic.find(key);
    return found == dic.end() ? nullValue : found->second;
}

// The key one `step` away from `key`, or `nullValue` when the dictionary lacks `key`.
int FindKeyBy(int (*step)(int n, int min, int max, int addend), const auto& dic, int key, int nullValue) {
    std::vector<int> keys;
    for (const auto& entry : dic) keys.push_back(entry.first);
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return nullValue;
    return keys[step(static_cast<int>(found - keys.begin()), 0, static_cast<int>(keys.size()) - 1, 1)];
}

// The Loop forms wrap around; the others stay on the last or the first key.
int FindNextKey(const auto& dic, int key, int nullValue) {
    return FindKeyBy(Util::Inc, dic, key, nullValue);
}
int FindNextKeyLoop(const auto& dic, int key, int nullValue) {
    return FindKeyBy(Util::Incr, dic, key, nullValue);
}
int FindPreviousKey(const auto& dic, int key, int nullValue) {
    return FindKeyBy(Util::Dec, dic, key, nullValue);
}
int FindPreviousKeyLoop(const auto& dic, int key, int nullValue) {
    return FindKeyBy(Util::Decr, dic, key, nullValue);
}

}  // namespace LocalApplication::DictionaryExtensions
