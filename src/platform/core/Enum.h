// Enumerations that know their members' names, so that content can spell them and logs can show them.
//
//     NAMED_ENUM(Season, NONE = -1, Spring, Summer);
//
// A member's value, where given, is an integer literal. Inside a class, use NAMED_MEMBER_ENUM.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define NAMED_ENUM(Name, ...)                                      \
    enum class Name : int { __VA_ARGS__ };                         \
    [[maybe_unused]] constexpr std::string_view EnumSource(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    static_assert(true)

#define NAMED_MEMBER_ENUM(Name, ...)                     \
    enum class Name : int { __VA_ARGS__ };               \
    friend constexpr std::string_view EnumSource(Name) { \
        return #__VA_ARGS__;                             \
    }                                                    \
    static_assert(true)

template <class E>
concept NamedEnum = requires(E e) {
    EnumSource(e);
};

struct EnumMember {
    std::string_view name;
    int value;
};

std::vector<EnumMember> ParseEnumMembers(std::string_view source);

// The members in the order of their declaration.
template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
    static const auto members = ParseEnumMembers(EnumSource(E{}));
    return members;
}

// The member's name, or the number of a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& member : EnumMembers<E>())
        if (member.value == static_cast<int>(value)) return std::string(member.name);
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& member : EnumMembers<E>())
        if (member.name == name) return static_cast<E>(member.value);
    return std::nullopt;
}

template <NamedEnum E>
struct fmt::formatter<E> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(E value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", EnumName(value));
    }
};
