/*
 * Checks PNG coding, shrinking and cropping on tiny bitmaps whose right answers can be worked out
 * by hand. Speckled supplies the picture for all but the shrinking test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/graphics/Sprite.h"

namespace {

Bitmap Speckled(Bitmap::Format format) {
    Bitmap bitmap({7, 5}, format);
    std::uint8_t next = 1;
    // Wraps at 256, so the values run 48, 251 and so on, the same in each run.
    const auto draw = [&next] { return next = next * 37 + 11; };
    for (Pixel& pixel : bitmap.Pixels()) {
        pixel = {draw(), draw(), draw(), draw()};
        // An Rgb PNG stores no alpha, so any other value would be lost on the way.
        if (format == Bitmap::Format::Rgb) pixel.a = 255;
    }
    return bitmap;
}

TEST(Png, KeepsEveryPixelAndTheFormat) {
    for (const auto format : {Bitmap::Format::Rgb, Bitmap::Format::Rgba}) {
        const Bitmap before = Speckled(format);
        const auto after = Bitmap::DecodePng(before.EncodePng());
        ASSERT_TRUE(after);
        EXPECT_EQ(after->Dimensions(), before.Dimensions());
        EXPECT_EQ(after->PixelFormat(), format);
        EXPECT_TRUE(std::ranges::equal(after->Pixels(), before.Pixels()));
    }
}

TEST(Png, RefusesDamagedAndAbsurdFiles) {
    const Bytes good = Speckled(Bitmap::Format::Rgba).EncodePng();
    const Bytes cutShort(good.begin(), good.begin() + good.size() / 2);
    Bytes huge = good;
    // A PNG keeps its width in bytes 16 to 19, high byte first: 7 becomes 8,323,079.
    huge[17] = 0x7f;
    for (const Bytes& bad : {Bytes{}, Bytes(100, 'x'), cutShort, huge}) {
        EXPECT_FALSE(Bitmap::DecodePng(bad));
        EXPECT_FALSE(Texture::FromPng(bad));
    }

    Bytes scratched = good;
    scratched[good.size() / 2] ^= 0xff;
    EXPECT_FALSE(Bitmap::DecodePng(scratched));
    // A texture is still made from the damaged data, with its last pixel left clear.
    EXPECT_EQ(Texture::FromPng(scratched)->Pixels()->At(6, 4), Pixel{});
}

TEST(Bitmap, ShrinkingTakesNoColourFromClearPixels) {
    Bitmap bitmap({2, 1}, Bitmap::Format::Rgba, {0, 255, 0, 0});
    bitmap.At(0, 0) = {200, 0, 0, 255};
    // Colour is weighted by alpha: red stays 200 and only alpha halves. A plain average would give
    // {100, 128, 0, 128}.
    EXPECT_EQ(bitmap.Resized({1, 1}).At(0, 0), (Pixel{200, 0, 0, 128}));
}

TEST(Bitmap, CroppingPastTheEdgeGivesBlack) {
    const Bitmap source = Speckled(Bitmap::Format::Rgb);
    const Bitmap part = source.Cropped({-1, 4}, {2, 2});
    EXPECT_EQ(part.At(1, 0), source.At(0, 4));
    EXPECT_EQ(part.At(0, 0), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(part.At(1, 1), (Pixel{0, 0, 0, 255}));
}

}  // namespace
