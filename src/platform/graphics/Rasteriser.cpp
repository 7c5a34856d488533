/*
 * Paints a DrawList into a bitmap, command by command, so later quads cover earlier ones. Each
 * quad is cut down to its clip and split into two triangles, whose pixels are sampled, tinted and
 * blended in turn. Colours are premultiplied throughout, and the canvas is opaque from the start,
 * which the blending relies on.
 */
#include "platform/graphics/Rasteriser.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

namespace {

// A premultiplied pixel with sixteen bits to each channel, so that one multiplication scales all four.
using Wide = std::uint64_t;
constexpr Wide LowBytes = 0x00ff00ff00ff00ff;
constexpr Wide Halves = 0x0080008000800080;
// Fractions are counted in 256ths.
constexpr int Whole = 256;

Wide Widen(Pixel pixel) {
    const Wide packed = std::bit_cast<std::uint32_t>(pixel);
    // Spreads the four bytes over four lanes of 16 bits, in the order r, b, g, a. The empty upper
    // halves give Mix room to multiply.
    return (packed | packed << 24) & LowBytes;
}

Pixel Narrow(Wide wide) {
    return std::bit_cast<Pixel>(static_cast<std::uint32_t>(wide | wide >> 24));
}

Wide Mix(Wide from, Wide to, int fraction) {
    // A lane reaches at most 255 * 256 + 128 = 65408, so nothing carries into its neighbour. The
    // mask removes the bits that the shift brings in from the lane above.
    return (from * (Whole - fraction) + to * fraction + Halves) >> 8 & LowBytes;
}

Pixel Sample(const Bitmap& texture, Vec2 uv) {
    const auto fixed = [](float at, int length) {
        // Texel centres lie at halves. On a width of 4, a coordinate of 0.5 gives 1.5 texels, or
        // 384: texel 1, mixed half and half with texel 2. Clamping makes the border texels go on
        // outwards.
        return static_cast<int>(std::clamp(at * length - 0.5f, 0.0f, length - 1.0f) * Whole + 0.5f);
    };
    const int u = fixed(uv.x, texture.Width()), v = fixed(uv.y, texture.Height());
    const int left = u / Whole, right = std::min(left + 1, texture.Width() - 1);
    const int bottom = v / Whole, top = std::min(bottom + 1, texture.Height() - 1);
    const auto row = [&](int y) {
        return Mix(Widen(texture.At(left, y)), Widen(texture.At(right, y)), u % Whole);
    };
    return Narrow(Mix(row(bottom), row(top), v % Whole));
}

std::uint8_t Scale(int value, int byte) {
    // Rounded to the nearest, and a byte of 255 leaves the value as it is.
    return (value * byte + 127) / 255;
}

Pixel Tinted(Pixel p, Pixel tint) {
    return {Scale(p.r, tint.r), Scale(p.g, tint.g), Scale(p.b, tint.b), Scale(p.a, tint.a)};
}

void Blend(Pixel& below, Pixel above) {
    if (above.a == 255) {
        below = above;
    } else if (above.a != 0) {
        // The sum stays within 255 as long as no premultiplied channel exceeds its alpha. The
        // alpha below is left alone because the canvas is opaque.
        below.r = above.r + Scale(below.r, 255 - above.a);
        below.g = above.g + Scale(below.g, 255 - above.a);
        below.b = above.b + Scale(below.b, 255 - above.a);
    }
}

// The first pixel whose centre lies at or beyond a coordinate. Shapes that share an edge share no pixel.
int FirstPixel(float at, float low, float high) {
    // 2.5 gives pixel 2 and 2.6 gives pixel 3. Used for an end, the result is the first pixel left
    // out.
    return static_cast<int>(std::ceil(std::clamp(at, low, high) - 0.5f));
}

float CrossingAt(float y, Vec2 lower, Vec2 upper) {
    return lower.x + (upper.x - lower.x) * (y - lower.y) / (upper.y - lower.y);
}

// A null texture means plain tint. The tint is premultiplied, and the clip is in canvas pixels and
// must lie within the canvas, since the filling writes without further checks.
struct Brush {
    const Bitmap* texture = nullptr;
    Pixel tint;
    Rect clip;
};

void FillTriangle(Bitmap& canvas, const Brush& brush, std::array<Vec2, 3> at, const std::array<Vec2, 3>& uv) {
    const Affine shape{at[1] - at[0], at[2] - at[0], at[0]};
    // A triangle without area, or with corners that are not finite, has no usable inverse.
    if (!std::isnormal(shape.x.x * shape.y.y - shape.x.y * shape.y.x)) return;
    // Takes a canvas point back to its place between the corners and from there into the texture.
    // This must precede the sort, which reorders the corners but not their uv.
    const Affine toTexture = Affine{uv[1] - uv[0], uv[2] - uv[0], uv[0]} * shape.Inverse();
    const bool tinted = brush.tint != Pixel{255, 255, 255, 255};
    const Vec2 low = brush.clip.min, high = brush.clip.Max();

    std::ranges::sort(at, {}, [](Vec2 corner) { return corner.y; });
    const int top = FirstPixel(at[2].y, low.y, high.y);
    for (int y = FirstPixel(at[0].y, low.y, high.y); y < top; ++y) {
        const float middle = y + 0.5f;
        const float one = CrossingAt(middle, at[0], at[2]);
        // The long edge runs from the lowest corner to the highest, and the other side changes
        // edge at the middle corner. A row's centre lies within the edge chosen, so a level edge
        // is never divided by.
        const float other =
            middle < at[1].y ? CrossingAt(middle, at[0], at[1]) : CrossingAt(middle, at[1], at[2]);
        const int end = FirstPixel(std::max(one, other), low.x, high.x);
        for (int x = FirstPixel(std::min(one, other), low.x, high.x); x < end; ++x) {
            Pixel paint = brush.tint;
            if (brush.texture) {
                paint = Sample(*brush.texture, toTexture({x + 0.5f, middle}));
                if (tinted) paint = Tinted(paint, brush.tint);
            }
            Blend(canvas.At(x, y), paint);
        }
    }
}

}  // namespace

Pixel Premultiply(Color color) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // Capping the value before the multiplication keeps each channel at or below alpha. Red 1 and
    // green 0.5 at alpha 0.5 become 128 and 64, with alpha 128.
    const auto channel = [&](float value) { return byte(std::min(value, 1.0f) * alpha); };
    return {channel(color.r), channel(color.g), channel(color.b), byte(alpha)};
}

Bitmap Rasterise(const DrawList& frame, Size size, float density) {
    Bitmap canvas(size, Bitmap::Format::Rgb, Premultiply(frame.background.WithAlpha(1)));
    // Textures prepared for this frame. The halvings are part of the key because one texture may
    // be drawn at several sizes.
    std::map<std::pair<const Texture*, int>, Bitmap> textures;
    for (const DrawCommand& command : frame.commands) {
        Brush brush{.tint = Premultiply(command.color), .clip = {{0, 0}, Vec2(size)}};
        if (command.clip)
            brush.clip = brush.clip.Intersection({command.clip->min * density, command.clip->size * density});
        // Skipped before the texture is touched, so that nothing is decoded for it.
        if (brush.clip.Empty()) continue;
        if (command.texture) {
            const int halvings = command.Halvings(density);
            const auto [entry, isNew] = textures.try_emplace({command.texture.get(), halvings});
            if (isNew) entry->second = command.texture->ForDrawing(halvings);
            brush.texture = &entry->second;
        }
        const auto& [at, uv] = std::tie(command.corners, command.uv);
        // Triangles 0-1-2 and 0-2-3. The pixels along their common diagonal fall to one of them,
        // so a translucent quad shows no seam.
        for (const int i : {1, 2})
            FillTriangle(canvas, brush, {at[0] * density, at[i] * density, at[i + 1] * density},
                         {uv[0], uv[i], uv[i + 1]});
    }
    return canvas;
}
