#include "foundation/graphics/TextureUtil.h"

#include <glm/common.hpp>

#include "foundation/files/FileUtil.h"
#include "foundation/util/AspectRatio.h"
#include "foundation/util/Numbers.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Image.h"

namespace LocalApplication::TextureUtil {
namespace {

std::uint8_t Rounded(float channel) {
    return static_cast<std::uint8_t>(Util::Clip(Util::RoundToInt(channel), 0, 255));
}

void Put(const Bitmap& texture, Pixel& place, Pixel value) {
    place = value;
    if (texture.PixelFormat() == Format::Rgb) place.a = 255;
}

Pixel Blended(Pixel below, Pixel above) {
    const auto mix = [alpha = above.a / 255.f](float d, float s) { return Rounded(d + (s - d) * alpha); };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), mix(below.a, above.a)};
}

std::ptrdiff_t Area(Size size) {
    if (size.x < 0 || size.y < 0) throw std::out_of_range("a block of pixels cannot have a negative size");
    return std::ptrdiff_t{size.x} * size.y;
}

}  // namespace

Bitmap Create(int width, int height, Format format) {
    return {{width, height}, format};
}

void Fill(Bitmap& texture, Color color) {
    const Pixel value{Rounded(color.r * 255), Rounded(color.g * 255), Rounded(color.b * 255),
                      Rounded(color.a * 255)};
    for (Pixel& pixel : texture.Pixels()) Put(texture, pixel, value);
}

void DrawTexture(Bitmap& to, const Bitmap& from, Size toCorner, Size fromCorner, std::optional<Size> block) {
    const Size first = glm::max(-glm::min(toCorner, fromCorner), 0);
    const Size end = glm::min(block.value_or(from.Dimensions()),
                              glm::min(to.Dimensions() - toCorner, from.Dimensions() - fromCorner));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            Pixel& target = to.At(toCorner.x + x, toCorner.y + y);
            Put(to, target, Blended(target, from.At(fromCorner.x + x, fromCorner.y + y)));
        }
    }
}

void SaveToPngFile(const Bitmap& texture, const std::string& path) {
    FileUtil::Write(path, texture.EncodePng());
}

Sprite ToSprite(std::optional<Bitmap> texture, Vec2 pivot, float pixelsPerUnit) {
    if (!texture) return {};
    if (pixelsPerUnit <= 0)
        throw std::invalid_argument("a sprite needs a positive number of pixels per unit");
    Sprite sprite = Sprite::Of(*std::move(texture));
    sprite.pivot = pivot;
    sprite.scale = pixelsPerUnit / Sprite::UnitsPerWorldUnit;
    sprite.area.size /= sprite.scale;
    return sprite;
}

void Crop(std::span<const Pixel> source, Size sourceSize, std::span<Pixel> target, Size corner, Size block) {
    if (std::ssize(source) < Area(sourceSize) || std::ssize(target) < Area(block) || corner.x < 0 ||
        corner.y < 0 || corner.x > sourceSize.x - block.x || corner.y > sourceSize.y - block.y)
        throw std::out_of_range("that block is not inside the pixels");
    for (std::ptrdiff_t row = 0; row < block.y; ++row)
        std::copy_n(source.begin() + (corner.y + row) * sourceSize.x + corner.x, block.x,
                    target.begin() + row * block.x);
}

std::vector<Pixel> Crop(std::span<const Pixel> source, Size sourceSize, Size corner, Size block) {
    std::vector<Pixel> pixels(Area(block));
    Crop(source, sourceSize, pixels, corner, block);
    return pixels;
}

Bitmap CropToTexture(std::span<const Pixel> source, Size sourceSize, Size corner, Size block) {
    const auto pixels = Crop(source, sourceSize, corner, block);
    Bitmap texture = Create(block.x, block.y);
    std::ranges::copy(pixels, texture.Pixels().begin());
    return texture;
}

Bitmap Crop(const Bitmap& texture, Size corner, Size block) {
    return CropToTexture(texture.Pixels(), texture.Dimensions(), corner, block);
}

std::vector<Pixel> RotateMatrix(std::span<const Pixel> matrix, int n) {
    if (std::ssize(matrix) < Area({n, n})) throw std::out_of_range("too few pixels for that square");
    std::vector<Pixel> turned;
    for (int row = 0; row < n; ++row)
        for (std::ptrdiff_t column = 0; column < n; ++column)
            turned.push_back(matrix[(n - 1 - column) * n + row]);
    return turned;
}

Bitmap RenderTextureToTexture2d(const Texture* target, int width, int height, Format format) {
    const Bitmap drawn = target ? *target->Pixels() : Screen::Get().ReadPixels();
    Bitmap copy = Create(width < 0 ? drawn.Width() : width, height < 0 ? drawn.Height() : height, format);
    const Size shared = glm::min(copy.Dimensions(), drawn.Dimensions());
    for (int y = 0; y < shared.y; ++y)
        for (int x = 0; x < shared.x; ++x) Put(copy, copy.At(x, y), drawn.At(x, y));
    return copy;
}

Bitmap CreateTextureFromRenderTexture(const Texture* target, Format format) {
    return RenderTextureToTexture2d(target, -1, -1, format);
}

void Resize(Image& image, float width, float height) {
    image.Object().Ui().sizeDelta = {width, height};
}

void ResizeToTextureSize(Image& image) {
    if (image.sprite) image.Object().Ui().sizeDelta = image.sprite.texture->Dimensions();
}

void ResizeToSameRatioByMax(Image& image, int max) {
    if (!image.sprite) return;
    const Size size = image.sprite.texture->Dimensions();
    image.Object().Ui().sizeDelta = Util::CalcSameRatioSizeByMax(size.x, size.y, max);
}

void ResizeToSameRatioByMax(Image& image, float max) {
    const Vec2 size = image.sprite.NativeSize();
    if (image.sprite) image.Object().Ui().sizeDelta = Util::CalcSameRatioSizeByMax(size.x, size.y, max);
}

std::optional<std::vector<Pixel>> GetPixels32(const Image& image) {
    if (!image.sprite) return std::nullopt;
    const auto bitmap = image.sprite.texture->Pixels();
    return std::vector(bitmap->Pixels().begin(), bitmap->Pixels().end());
}

void SetPixels32(Image& image, std::span<const Pixel> colors) {
    if (!image.sprite) return;
    const Size size = image.sprite.texture->Dimensions();
    if (std::ssize(colors) != Area(size)) throw std::invalid_argument("the pixels do not fit the texture");
    image.sprite.texture = std::make_shared<Texture>(CropToTexture(colors, size, {0, 0}, size));
}

}  // namespace LocalApplication::TextureUtil
