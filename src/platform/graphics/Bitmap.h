// A picture as plain pixels. Rows run from the bottom up, like every other coordinate.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Bytes.h"
#include "platform/core/Math.h"

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

class Bitmap {
public:
    // An Rgb bitmap is opaque, and its PNG has no alpha channel.
    enum class Format { Rgb, Rgba };

    Bitmap() = default;
    Bitmap(Size size, Format format, Pixel fill = {});

    // Nothing for damaged bytes or an absurd size.
    static std::optional<Bitmap> DecodePng(ByteView png);
    // The size that a PNG's first bytes announce.
    static std::optional<Size> MeasurePng(ByteView png);
    // Empty for a bitmap without pixels.
    Bytes EncodePng() const;

    Size Dimensions() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Format PixelFormat() const { return format; }

    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }
    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[y * size.x + x]; }

    // Bilinear. When shrinking, every pixel still has its share in the result.
    Bitmap Resized(Size newSize) const;
    // What lies outside this bitmap is black.
    Bitmap Cropped(Size corner, Size newSize) const;
    // With each colour multiplied by its alpha, the form in which filtering leaves no dark fringes.
    Bitmap Premultiplied() const;

private:
    Size size{};
    Format format = Format::Rgba;
    std::vector<Pixel> pixels;
};
