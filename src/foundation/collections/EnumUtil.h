// The members of an enumeration as a list.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "platform/core/Enum.h"

namespace EnumUtil {

// Ascending, with the negative values last.
template <NamedEnum E>
std::vector<E> GetValuesList() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    std::ranges::sort(values, {}, [](E value) { return static_cast<unsigned>(value); });
    return values;
}

template <NamedEnum E>
const std::vector<E>& GetValues() {
    static const auto values = GetValuesList<E>();
    return values;
}

template <NamedEnum E>
int Length() {
    return static_cast<int>(EnumMembers<E>().size());
}

template <NamedEnum E>
E Max() {
    return std::ranges::max(GetValues<E>());
}

// Throws std::invalid_argument unless the name is exactly a member's.
template <NamedEnum E>
E ParseByName(std::string_view name) {
    if (const auto member = EnumFromName<E>(name)) return *member;
    throw std::invalid_argument(fmt::format("no member is named '{}'", name));
}

}  // namespace EnumUtil
