/*
 * Makes changed copies of a bitmap: resized, cropped or premultiplied. Resizing blends rows and
 * then columns by the weights of TentFilter, with colours multiplied by alpha on the way in and
 * divided by it on the way out.
 */
#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/vector_float4.hpp>

namespace {

// The run of source pixels that make up one pixel of a resized row or column.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// Shrinking widens the tent to the step, so that every source pixel counts; enlarging keeps a
// radius of 1, which blends neighbours linearly. From 4 to 2, the first pixel has its centre at
// 0.5 and takes sources 0 to 2 with 0.75, 0.75 and 0.25, divided by their sum of 1.75.
std::vector<Taps> TentFilter(int from, int to) {
    const float step = static_cast<float>(from) / to;
    const float radius = std::max(step, 1.0f);
    std::vector<Taps> filter(to);
    for (int i = 0; i < to; ++i) {
        const float centre = (i + 0.5f) * step - 0.5f;
        const int last = std::min(static_cast<int>(std::floor(centre + radius)), from - 1);
        Taps& taps = filter[i];
        taps.first = std::max(static_cast<int>(std::ceil(centre - radius)), 0);
        float sum = 0;
        for (int source = taps.first; source <= last; ++source)
            sum += taps.weights.emplace_back(std::max(1 - std::abs(source - centre) / radius, 0.0f));
        // Tents cut off at an edge would otherwise darken it.
        for (float& weight : taps.weights) weight /= sum;
    }
    return filter;
}

// A clear pixel's colour must not bleed into its neighbours, so colours are weighted by their alpha.
glm::vec4 Weighted(Pixel p) {
    return {p.r * p.a, p.g * p.a, p.b * p.a, p.a};
}

Pixel Unweighted(glm::vec4 sum) {
    // Such an alpha would round to 0, and dividing by it could divide by zero.
    if (sum.a < 0.5f) return {};
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f)); };
    return {byte(sum.r / sum.a), byte(sum.g / sum.a), byte(sum.b / sum.a), byte(sum.a)};
}

}  // namespace

Bitmap::Bitmap(Size size, Format format, Pixel fill)
    : size(std::max(size.x, 0), std::max(size.y, 0)), format(format) {
    // Without an alpha channel, pixels count as opaque.
    if (format == Format::Rgb) fill.a = 255;
    pixels.assign(static_cast<std::size_t>(Width()) * Height(), fill);
}

Bitmap Bitmap::Resized(Size newSize) const {
    if (newSize == size) return *this;
    Bitmap result(newSize, format);
    if (pixels.empty() || result.pixels.empty()) return result;

    const auto across = TentFilter(size.x, newSize.x);
    const auto upwards = TentFilter(size.y, newSize.y);
    std::vector<glm::vec4> row;
    for (int y = 0; y < newSize.y; ++y) {
        // One row at the source's width holds the vertical blend, which is then blended across.
        row.assign(size.x, glm::vec4(0));
        for (int sourceY = upwards[y].first; const float weight : upwards[y].weights) {
            for (int x = 0; x < size.x; ++x) row[x] += Weighted(At(x, sourceY)) * weight;
            ++sourceY;
        }
        for (int x = 0; x < newSize.x; ++x) {
            glm::vec4 sum(0);
            for (int sourceX = across[x].first; const float weight : across[x].weights)
                sum += row[sourceX++] * weight;
            result.At(x, y) = Unweighted(sum);
        }
    }
    return result;
}

// The corner may lie outside; what the source does not cover stays opaque black. With corner.x at
// -2, column 2 of the result takes source column 0.
Bitmap Bitmap::Cropped(Size corner, Size newSize) const {
    Bitmap result(newSize, format, {0, 0, 0, 255});
    for (int y = std::max(0, -corner.y); y < std::min(newSize.y, size.y - corner.y); ++y)
        for (int x = std::max(0, -corner.x); x < std::min(newSize.x, size.x - corner.x); ++x)
            result.At(x, y) = At(corner.x + x, corner.y + y);
    return result;
}

Bitmap Bitmap::Premultiplied() const {
    Bitmap result = *this;
    for (Pixel& p : result.pixels) {
        if (format == Format::Rgb) p.a = 255;
        if (p.a == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 100.
        p.r = (p.r * p.a + 127) / 255;
        p.g = (p.g * p.a + 127) / 255;
        p.b = (p.b * p.a + 127) / 255;
    }
    return result;
}
