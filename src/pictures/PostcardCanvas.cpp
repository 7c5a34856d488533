/*
 * Builds up a picture from images laid over one another in a row-major array of float colours.
 * GetPivotPos turns a position relative to part of the canvas into the bottom left corner that
 * MargeColor expects. MargeColor clips and blends one image, so the order of calls decides what
 * covers what, and ToBitmap rounds the result.
 */
#include "pictures/PostcardCanvas.h"

#include <algorithm>

Vec2 PostcardCanvas::GetPivotPos(Size image, Vec2 fixPos, Pivot pivot) const {
    // On a canvas 500 wide, an image 200 wide gets 150 as middle and 300 as far.
    const Size middle = size / 2 - image / 2, far = size - image;
    switch (pivot) {
        case Pivot::Center: return fixPos + Vec2(middle);
        case Pivot::Up: return fixPos + Vec2(middle.x, far.y);
        case Pivot::Down: return fixPos + Vec2(middle.x, 0);
        case Pivot::Left: return fixPos + Vec2(0, middle.y);
        case Pivot::Right: return fixPos + Vec2(far.x, middle.y);
        default: return fixPos;
    }
}

void PostcardCanvas::MargeColor(const Bitmap& addTex, Vec2 fixPos) {
    const Size corner(fixPos);
    const int left = std::max(corner.x, 0), right = std::min(corner.x + addTex.Width(), size.x);
    const int bottom = std::max(corner.y, 0), top = std::min(corner.y + addTex.Height(), size.y);
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel pixel = addTex.At(x - corner.x, y - corner.y);
            if (pixel.a == 0) continue;
            const Vec3 over(pixel.r, pixel.g, pixel.b);
            Vec3& under = colours[y * size.x + x];
            // At alpha 51, a fifth, 200 over 100 gives 120.
            under = pixel.a == 255 ? over : under + (over - under) * (pixel.a / 255.0f);
        }
    }
}

Bitmap PostcardCanvas::ToBitmap() const {
    // The cast drops the fraction, so adding a half first rounds to the nearest value: 119.6
    // becomes 120.
    const auto rounded = [](float channel) { return static_cast<std::uint8_t>(channel + 0.5f); };
    Bitmap bitmap(size, Bitmap::Format::Rgb);
    std::ranges::transform(colours, bitmap.Pixels().begin(), [&](const Vec3& colour) {
        return Pixel{rounded(colour.x), rounded(colour.y), rounded(colour.z), 255};
    });
    return bitmap;
}
