// Bitmap's PNG encoding and decoding, through libpng.
#include <png.h>
#include <zlib.h>

#include <csetjmp>

#include "platform/graphics/Bitmap.h"

namespace {

constexpr png_uint_32 LongestSide = 16384;
// At four bytes to a pixel this allows 128 MiB of decoded picture.
constexpr png_uint_32 MostPixels = 32 << 20;

void Append(png_structp png, png_bytep data, std::size_t length) {
    auto& bytes = *static_cast<Bytes*>(png_get_io_ptr(png));
    bytes.insert(bytes.end(), data, data + length);
}

// libpng leaves by longjmp on an error, so nothing in here may need destroying.
bool WriteImage(png_structp png, png_infop info, const Bitmap& bitmap) {
    // An error in any libpng call below comes back to this line with a value other than zero, so
    // it has to run before them.
    if (setjmp(png_jmpbuf(png))) return false;
    const bool opaque = bitmap.PixelFormat() == Bitmap::Format::Rgb;
    png_set_IHDR(png, info, bitmap.Width(), bitmap.Height(), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Several times quicker than the defaults, and about as small for flat shapes under paper grain.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    // Pixels have four bytes even when opaque; this makes libpng drop the fourth from each row it
    // writes.
    if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
    // PNG rows run from the top down, so the last row of the bitmap goes first.
    for (int y = bitmap.Height() - 1; y >= 0; --y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&bitmap.Pixels()[y * bitmap.Width()]));
    png_write_end(png, info);
    return true;
}

}  // namespace

std::optional<Size> Bitmap::MeasurePng(ByteView png) {
    // The signature's 8 bytes, then the first chunk's length and name with 4 each, put the width
    // at byte 16.
    constexpr std::size_t SignatureLength = 8, WidthAt = 16, HeightAt = 20;
    if (png.size() < HeightAt + 4 || png_sig_cmp(png.data(), 0, SignatureLength) != 0) return std::nullopt;
    const png_uint_32 width = png_get_uint_32(&png[WidthAt]), height = png_get_uint_32(&png[HeightAt]);
    // The sides are checked before the product, which then is at most 16384 * 16384 = 2^28 and
    // fits into 32 bits.
    if (width == 0 || height == 0 || width > LongestSide || height > LongestSide ||
        width * height > MostPixels)
        return std::nullopt;
    return Size(width, height);
}

std::optional<Bitmap> Bitmap::DecodePng(ByteView png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Measuring first turns absurd sizes away before memory is taken for them.
    if (!MeasurePng(png) || !png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return std::nullopt;

    Bitmap bitmap(Size(image.width, image.height),
                  image.format & PNG_FORMAT_FLAG_ALPHA ? Format::Rgba : Format::Rgb);
    // The file's own format has been read above, so it can now be replaced by the layout of Pixel.
    // Files without alpha get 255.
    image.format = PNG_FORMAT_RGBA;
    // A negative stride makes libpng store the rows bottom up, while the pointer still names the
    // start of the buffer. A width of 100 gives -400.
    const int bottomUpStride = -bitmap.Width() * static_cast<int>(sizeof(Pixel));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), bottomUpStride, nullptr))
        return std::nullopt;
    return bitmap;
}

Bytes Bitmap::EncodePng() const {
    Bytes bytes;
    if (pixels.empty()) return bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, Append, [](png_structp) {});
    // Without a write struct there is no info struct either, so one test covers both. Clearing
    // drops the part written before an error.
    if (!info || !WriteImage(png, info, *this)) bytes.clear();
    png_destroy_write_struct(&png, &info);
    return bytes;
}
