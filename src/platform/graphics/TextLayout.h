// Breaks text into lines and places its characters. It knows the tags <b>, <i>, <size=N> and <color=C>, and
// where English and Japanese lines may break. x runs right from a line's start, y down from the first line's
// top.
#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

struct TextStyle {
    float size = 28;
    float lineSpacing = 1;
    bool bold = false;
    bool italic = false;
    bool tags = true;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();
    // In ems.
    static constexpr float LineHeight = 1.3f;

    struct Character {
        char32_t code = 0;
        float size = 0;
        bool bold = false;
        bool italic = false;
        // Set by a tag.
        std::optional<Color> color;
        float x = 0;
        float advance = 0;
    };

    struct Line {
        // Its characters, with the spaces and the line break that end it.
        int begin = 0, end = 0;
        // Without those.
        float width = 0;
        float top = 0, baseline = 0, bottom = 0;
    };

    // There is always at least one line. `zoom` scales every size, those of tags too.
    static TextLayout Of(std::string_view text, const TextStyle& style, float width = Unlimited,
                         float zoom = 1);

    // The line that a caret before this character is on.
    int LineOf(int index) const;
    float CaretX(int index) const;
    // The place for a caret that is nearest to x on a line.
    int IndexAt(int line, float x) const;

    std::vector<Character> characters;
    std::vector<Line> lines;
    Vec2 size{};
    // A word was too long for a line of its own.
    bool splitsWord = false;
};
