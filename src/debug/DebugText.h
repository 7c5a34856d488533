// How the debug tools spell what they print.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace DebugText {

inline std::string_view Spelt(bool flag) {
    return flag ? "True" : "False";
}

// An empty colour adds no tag.
inline std::string Coloured(std::string_view color, std::string_view text) {
    return color.empty() ? std::string(text) : fmt::format("<color={}>{}</color>", color, text);
}

template <class Spell = std::identity>
std::string Joined(const auto& values, std::string_view separator, Spell spell = {}) {
    std::string text;
    for (bool first = true; const auto& value : values) {
        text += fmt::format("{}{}", first ? "" : separator, std::invoke(spell, value));
        first = false;
    }
    return text;
}

// Ids come from save files and from tables under test, so a row may be missing.
std::string NameIn(const auto& table, int id) {
    const auto* row = table.Find(id);
    return row ? row->name : "?";
}

}  // namespace DebugText
