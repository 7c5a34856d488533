/*
 * Measures and draws characters through SDL_ttf, with the fonts opened at the first request that
 * needs them. Each request picks a face by weight, or the fallback, and keeps the result in a map.
 * Measures are taken at one large size and returned in ems, while glyphs are rendered anew for
 * each size and count against a budget of bytes.
 */
#include "platform/graphics/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/assets/Assets.h"
#include "platform/core/Utf8.h"

namespace Font {
namespace {

constexpr int MeasuringSize = 1000;
// At 18 points one dot per inch is a quarter of a pixel, which gives sizes between whole pixels.
constexpr int RenderingPoints = 18;
// A font of 18 points at n dots per inch is 18 * n / 72 = n / 4 pixels high, hence four steps to a
// pixel.
constexpr int StepsPerPixel = 72 / RenderingPoints;
constexpr std::size_t GlyphBudget = 4 << 20;

// One font file opened twice. The measuring handle stays at its size and unhinted, so advances
// scale evenly; the rendering handle changes size as glyphs are asked for.
class Face {
public:
    explicit Face(const std::string& file)
        : measuring(Open(file, TTF_HINTING_NONE)), rendering(Open(file, TTF_HINTING_LIGHT)) {}

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measuring.get(), character) != 0; }

    float Advance(char32_t character) const {
        int advance = 0;
        TTF_GlyphMetrics32(measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / MeasuringSize;
    }

    // The spaces keep ink that overhangs the ends out of the measure.
    float Kerning(char32_t left, char32_t right) const {
        const int together = Width({U' ', left, right, U' '});
        // Each width includes its two spaces, so taking one pair of spaces away leaves both sides
        // with two. What remains of the difference is the pair's kerning.
        const int apart = Width({U' ', left, U' '}) + Width({U' ', right, U' '}) - Width(U"  ");
        return static_cast<float>(together - apart) / MeasuringSize;
    }

    Glyph Render(char32_t character, int steps) {
        TTF_Font* font = rendering.get();
        // The size is set again just when it differs from the last one. For 20 pixels per em,
        // steps is 80: the font is 20 pixels high and, at 240 dots per inch sideways, 60 samples
        // wide.
        if (std::exchange(renderingSteps, steps) != steps)
            TTF_SetFontSizeDPI(font, RenderingPoints, steps * Subpixels, steps);

        int left = 0, top = 0;
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        // An empty glyph goes into the cache like any other, so a character that fails is not
        // tried again until the cache is cleared.
        if (!surface) return {};
        // The surface is a whole line of text, enlarged where the glyph sticks out to the left or above.
        return Trimmed(*surface, {std::max(0, -left), std::max(TTF_FontAscent(font), top)});
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    static Handle Open(const std::string& file, int hinting) {
        const auto path = Assets::Get().Locate(file);
        Handle font(path ? TTF_OpenFont(path->c_str(), MeasuringSize) : nullptr, TTF_CloseFont);
        if (!font) throw ContentError(file + ": the font is missing or damaged");
        TTF_SetFontHinting(font.get(), hinting);
        return font;
    }

    // `pen` counts from the surface's top left.
    static Glyph Trimmed(const SDL_Surface& surface, Size pen) {
        const auto row = [&](int y) {
            return static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        };
        // The box starts inside out, so the first inked sample sets all its sides. `high` is
        // exclusive.
        Size low{surface.w, surface.h}, high{0, 0};
        for (int y = 0; y < surface.h; ++y) {
            for (int x = 0; x < surface.w; ++x) {
                if (row(y)[x] == 0) continue;
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x + 1), y + 1};
            }
        }
        // No ink at all, as for a space.
        if (high.x == 0) return {};

        // The surface counts downwards and the offset upwards. With the pen at row 20 and ink down
        // to row 21, high.y is 22 and the offset is -2, two rows below the baseline.
        Glyph glyph{high - low, {low.x - pen.x, pen.y - high.y}, {}};
        // Copied row by row from the last, which turns the picture bottom up and leaves out the
        // surface's padding.
        for (int y = high.y - 1; y >= low.y; --y)
            glyph.coverage.insert(glyph.coverage.end(), row(y) + low.x, row(y) + high.x);
        return glyph;
    }

    int Width(const std::u32string& text) const {
        int width = 0;
        TTF_SizeUTF8(measuring.get(), Utf8::Encode(text).c_str(), &width, nullptr);
        return width;
    }

    Handle measuring, rendering;
    int renderingSteps = 0;
};

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

// The library must stay the first member: members are built in order and destroyed in reverse, so
// SDL_ttf starts before the fonts open and quits after they close.
struct Typeface {
    Face& FaceFor(char32_t character, Weight weight) {
        Face& own = weight == Weight::Bold ? bold : regular;
        // When neither font has the character, the weight's own face stands in with whatever it
        // shows for a missing one.
        return own.Has(character) || !fallback.Has(character) ? own : fallback;
    }

    Library library;
    Face regular{"fonts/regular"}, bold{"fonts/bold"}, fallback{"fonts/fallback"};
    std::unordered_map<std::uint64_t, float> advances, kernings;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::size_t glyphBytes = 0;
};

Typeface& Loaded() {
    static Typeface typeface;
    return typeface;
}

std::uint64_t CacheKey(char32_t character, Weight weight, std::uint64_t detail = 0) {
    // Bit 0 is the weight, the character follows, and the detail fills the upper half. Code points
    // need 21 bits, so the parts cannot overlap: a bold A at detail 80 is 80 << 32 | 131.
    return detail << 32 | character << 1 | (weight == Weight::Bold);
}

bool IsKerned(char32_t character) {
    return character > U' ' && character <= U'~';
}

}  // namespace

float Advance(char32_t character, Weight weight) {
    Typeface& typeface = Loaded();
    const auto [entry, added] = typeface.advances.try_emplace(CacheKey(character, weight));
    if (added) entry->second = typeface.FaceFor(character, weight).Advance(character);
    return entry->second;
}

float Kerning(char32_t left, char32_t right, Weight weight) {
    // A pair that starts with f would be measured as its ligature, which is never drawn.
    if (!IsKerned(left) || !IsKerned(right) || left == U'f') return 0;
    Typeface& typeface = Loaded();
    const auto [entry, added] = typeface.kernings.try_emplace(CacheKey(left, weight, right));
    if (added) entry->second = typeface.FaceFor(left, weight).Kerning(left, right);
    return entry->second;
}

const Glyph& Rasterise(char32_t character, Weight weight, float pixelsPerEm) {
    Typeface& typeface = Loaded();
    // Clearing comes before the new glyph is added, so the reference returned below outlives this
    // call. The total may pass the budget by the last glyph added.
    if (typeface.glyphBytes > GlyphBudget) {
        typeface.glyphs.clear();
        typeface.glyphBytes = 0;
    }
    // Sizes are rounded to quarter pixels so that close ones share a glyph: 12.3 pixels become 49
    // steps, or 12.25. The least is one pixel.
    const int steps = std::max(StepsPerPixel, static_cast<int>(std::lround(pixelsPerEm * StepsPerPixel)));
    const auto [entry, added] = typeface.glyphs.try_emplace(CacheKey(character, weight, steps));
    if (added) {
        entry->second = typeface.FaceFor(character, weight).Render(character, steps);
        typeface.glyphBytes += sizeof(Glyph) + entry->second.coverage.capacity();
    }
    return entry->second;
}

}  // namespace Font
