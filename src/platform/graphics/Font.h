// The game's typeface in its two weights. A character that it lacks comes from the fallback font.
// Measures are in ems and the same at every size, so text breaks at the same places on every screen.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace Font {

enum class Weight { Regular, Bold };

// Glyphs are sampled this many times per pixel sideways, so that they can sit between pixels.
inline constexpr int Subpixels = 3;

struct Glyph {
    // In samples.
    Size size{};
    // From the pen's place on the baseline to the bottom left sample.
    Size offset{};
    // Rows from the bottom up.
    std::vector<std::uint8_t> coverage;
};

// These throw ContentError when a font is missing.
float Advance(char32_t character, Weight weight);
float Kerning(char32_t left, char32_t right, Weight weight);
// Valid until the next call.
const Glyph& Rasterise(char32_t character, Weight weight, float pixelsPerEm);

}  // namespace Font
