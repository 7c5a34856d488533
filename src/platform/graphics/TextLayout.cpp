/*
 * Turns text into styled characters, each with its place, and into lines with their heights. Of
 * reads the tags into the characters' styles and measures advances, then FindBreak and AddLine
 * take turns until no character is left. The lines cover the characters without gaps, each
 * starting where the one above ends. Indices, also those of the caret methods, count characters
 * after the tags are taken out, not bytes of the text.
 */
#include "platform/graphics/TextLayout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/core/Utf8.h"
#include "platform/graphics/Font.h"

namespace {

using Character = TextLayout::Character;

// In ems below the top of a line. Capitals and kana then sit in its middle.
constexpr float Baseline = 1.02f;
constexpr int LargestSize = 300;

constexpr std::u32string_view NeverStartLine =
    U"、。，．・：；？！゛゜ヽヾゝゞ々ー～〜…‥’”）〕］｝〉》」』】％♪"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ｡｣､･ｧｨｩｪｫｬｭｮｯｰﾞﾟ!%),.:;?]}";
constexpr std::u32string_view NeverEndLine = U"‘“（〔［｛〈《「『【｢￥＄＃([{";

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u3000';
}

bool IsInvisible(char32_t code) {
    return code < U' ' || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) ||
           code == 0xFEFF;
}

// Scripts that are written without spaces.
bool BreaksAnywhere(char32_t code) {
    // Hangul syllables, U+AC00 to U+D7AF, are left out because Korean puts spaces between words.
    return code >= 0x2E80 && (code < 0xAC00 || code > 0xD7AF);
}

// The order of the tests matters. Spaces stay at the end of a line, and after one even a closing
// mark may start the next. A dash allows a break unless a digit follows: `a-b` may part, `3-4` may
// not.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    if (NeverStartLine.find(after) != NeverStartLine.npos) return false;
    if (NeverEndLine.find(before) != NeverEndLine.npos) return false;
    const bool afterDash = (before == U'-' || before == U'—') && (after < U'0' || after > U'9');
    return afterDash || BreaksAnywhere(before) || BreaksAnywhere(after);
}

// The whole text has to be a number: an empty one, `12px` or a value beyond 32 bits gives nothing.
std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> Names[]{
        {"red", "#d9402e"},  {"orange", "#e08a2e"},  {"yellow", "#eab543"}, {"olive", "#a39a3c"},
        {"lime", "#9bd65a"}, {"green", "#3f8a5c"},   {"teal", "#3f9aa8"},   {"cyan", "#7cdde6"},
        {"blue", "#3a6fb0"}, {"magenta", "#dd72c8"}, {"white", "#ffffff"},  {"silver", "#c0c0c0"},
        {"grey", "#808080"}, {"black", "#000000"}};
    for (const auto& [name, hex] : Names)
        if (text == name) text = hex;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto number = ParseNumber(text.substr(1), 16);
    if (!number) return std::nullopt;
    // Six digits get full alpha: #ff8000 becomes 0xFF8000FF, and so red 1, green about 0.5, blue 0
    // and alpha 1.
    const std::uint32_t packed = text.size() == 7 ? *number << 8 | 0xFF : *number;
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// The tags that are open at a place in the text.
class OpenTags {
public:
    // False for what is no tag, and so is plain text.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "i") {
            ++(tag == "b" ? bold : italic);
        } else if (tag == "/b" || tag == "/i") {
            int& depth = tag == "/b" ? bold : italic;
            // A stray closing tag is swallowed without effect. A depth below 0 would cancel the
            // next opening tag.
            depth = std::max(0, depth - 1);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (const auto color = ParseColor(Value(tag, "color="))) {
            colors.push_back(*color);
        } else if (const auto size = ParseNumber(Value(tag, "size="), 10)) {
            sizes.push_back(static_cast<float>(std::clamp<std::uint32_t>(*size, 1, LargestSize)));
        } else {
            return false;
        }
        return true;
    }

    Character Styled(char32_t code, const TextStyle& style, float zoom) const {
        return {code, (sizes.empty() ? style.size : sizes.back()) * zoom, style.bold || bold > 0,
                style.italic || italic > 0, colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    // Empty when the prefix is missing, which both parsers refuse, so that Apply goes on to its
    // next case.
    static std::string_view Value(std::string_view tag, std::string_view prefix) {
        if (!tag.starts_with(prefix)) return {};
        tag.remove_prefix(prefix.size());
        return tag.size() > 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2)
                                                                         : tag;
    }

    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

std::vector<Character> ReadCharacters(std::string_view text, const TextStyle& style, float zoom) {
    constexpr std::size_t LongestTag = 24;
    const std::u32string codes = Utf8::Decode(text);
    std::vector<Character> characters;
    characters.reserve(codes.size());
    OpenTags tags;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (style.tags && codes[i] == U'<') {
            const auto rest = std::u32string_view(codes).substr(i + 1, LongestTag);
            const auto length = rest.find(U'>');
            if (length != rest.npos && tags.Apply(Utf8::Encode(rest.substr(0, length)))) {
                // The loop adds one more: for `<b>` at 0, length is 1, i becomes 2 and reading
                // goes on at 3.
                i += length + 1;
                continue;
            }
        }
        characters.push_back(tags.Styled(codes[i], style, zoom));
    }
    return characters;
}

void MeasureAdvances(std::vector<Character>& characters) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Character& c = characters[i];
        // Has to come before the next test, which would take a tab for an invisible character.
        if (c.code == U'\t') c.code = U'\u3000';
        if (IsInvisible(c.code)) continue;
        const auto weight = c.bold ? Font::Weight::Bold : Font::Weight::Regular;
        const char32_t next = i + 1 < characters.size() ? characters[i + 1].code : 0;
        c.advance = (Font::Advance(c.code, weight) + Font::Kerning(c.code, next, weight)) * c.size;
    }
}

// Where the line that starts at `begin` ends.
int FindBreak(TextLayout& layout, int begin, float width) {
    constexpr float Tolerance = 0.01f;
    const auto& characters = layout.characters;
    float x = 0;
    for (int i = begin; i < std::ssize(characters); ++i) {
        if (characters[i].code == U'\n') return i + 1;
        x += characters[i].advance;
        // Spaces may hang over the edge, and characters without an advance stay with the one
        // before. The first character is taken however wide it is, since an empty line would keep
        // the loop in Of from moving on.
        if (x <= width + Tolerance || i == begin || IsSpace(characters[i].code) || characters[i].advance == 0)
            continue;
        // Looks back for the last place that allows a break. With characters 10 wide and a width
        // of 40, `ab cd` overflows at d and breaks before c.
        for (int end = i; end > begin; --end)
            if (MayBreakBetween(characters[end - 1].code, characters[end].code)) return end;
        layout.splitsWord = true;
        return i;
    }
    return static_cast<int>(characters.size());
}

void AddLine(TextLayout& layout, int begin, int end, float emptySize, float lineSpacing) {
    TextLayout::Line line{begin, end};
    float x = 0, largest = begin == end ? emptySize : 0;
    for (int i = begin; i < end; ++i) {
        Character& c = layout.characters[i];
        c.x = x;
        x += c.advance;
        // Spaces count once something visible follows them, so those at the end are left out.
        if (!IsSpace(c.code) && !IsInvisible(c.code)) line.width = x;
        largest = std::max(largest, c.size);
    }
    if (!layout.lines.empty()) {
        const auto& above = layout.lines.back();
        // For size 20, the baseline lies 20.4 and the bottom 26 below the top; a spacing of 1.5
        // puts the next top at 39.
        line.top = above.top + (above.bottom - above.top) * lineSpacing;
    }
    line.baseline = line.top + largest * Baseline;
    line.bottom = line.top + largest * TextLayout::LineHeight;
    layout.lines.push_back(line);
    layout.size = {std::max(layout.size.x, line.width), line.bottom};
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, float width, float zoom) {
    TextLayout layout;
    layout.characters = ReadCharacters(text, style, zoom);
    MeasureAdvances(layout.characters);

    const int count = static_cast<int>(layout.characters.size());
    for (int begin = 0; begin < count; begin = layout.lines.back().end)
        AddLine(layout, begin, FindBreak(layout, begin, width), style.size * zoom, style.lineSpacing);
    if (count == 0 || layout.characters.back().code == U'\n')
        AddLine(layout, count, count, style.size * zoom, style.lineSpacing);
    return layout;
}

int TextLayout::LineOf(int index) const {
    // Finds the last line that begins at or before the index. With lines that begin at 0 and 2,
    // index 1 is on the first and 2 on the second.
    const auto after = std::ranges::upper_bound(lines, index, {}, &Line::begin);
    return std::max(0, static_cast<int>(after - lines.begin()) - 1);
}

float TextLayout::CaretX(int index) const {
    if (index < std::ssize(characters)) return characters[index].x;
    // After the last character, the caret stands at its right edge, or at 0 if the last line is
    // empty.
    return lines.back().begin == lines.back().end ? 0 : characters.back().x + characters.back().advance;
}

int TextLayout::IndexAt(int line, float x) const {
    // The place after a line's last character belongs to the next line.
    const int last = line + 1 < std::ssize(lines) ? lines[line].end - 1 : lines[line].end;
    // The middle of a character decides: with characters 10 wide, an x of 14 gives the place after
    // the first.
    int index = lines[line].begin;
    while (index < last && x > characters[index].x + characters[index].advance / 2) ++index;
    return index;
}
