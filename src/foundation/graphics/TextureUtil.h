// Blending, cropping and turning bitmaps, and sizing images to their pictures. Rows run from the bottom up.
#pragma once

#include <optional>

#include "platform/graphics/Sprite.h"

class Image;
class SpriteRenderer;

namespace LocalApplication::TextureUtil {

using Format = Bitmap::Format;

Bitmap Create(int width, int height, Format format = Format::Rgba);
void Fill(Bitmap& texture, Color color);
// Blends a block of `from`, by default as large as `from`, into `to` by its alpha. What lies outside either
// is left out.
void DrawTexture(Bitmap& to, const Bitmap& from, Size toCorner = {}, Size fromCorner = {},
                 std::optional<Size> block = {});
void SaveToPngFile(const Bitmap& texture, const std::string& path);
// Empty without a texture.
Sprite ToSprite(std::optional<Bitmap> texture, Vec2 pivot = {0.5f, 0.5f},
                float pixelsPerUnit = Sprite::UnitsPerWorldUnit);

// These throw std::out_of_range unless the block lies inside the source.
void Crop(std::span<const Pixel> source, Size sourceSize, std::span<Pixel> target, Size corner, Size block);
std::vector<Pixel> Crop(std::span<const Pixel> source, Size sourceSize, Size corner, Size block);
Bitmap CropToTexture(std::span<const Pixel> source, Size sourceSize, Size corner, Size block);
Bitmap Crop(const Bitmap& texture, Size corner, Size block);

// A quarter turn of n rows of n pixels.
std::vector<Pixel> RotateMatrix(std::span<const Pixel> matrix, int n);

// A copy of what was drawn into the target, or onto the screen when there is none. A negative side is the
// target's own; nothing is scaled.
Bitmap RenderTextureToTexture2d(const Texture* target, int width, int height, Format format);
Bitmap CreateTextureFromRenderTexture(const Texture* target, Format format = Format::Rgb);

void Resize(Image& image, float width, float height);
void ResizeToTextureSize(Image& image);
// A renderer always has the size of its sprite.
inline void ResizeToTextureSize(SpriteRenderer&) {}
// The longer side becomes `max`: in whole units by the texture, or exactly by the sprite.
void ResizeToSameRatioByMax(Image& image, int max);
void ResizeToSameRatioByMax(Image& image, float max);

// Nothing for an image without a picture.
std::optional<std::vector<Pixel>> GetPixels32(const Image& image);
// The image gets a texture of its own. Throws std::invalid_argument for the wrong number of pixels.
void SetPixels32(Image& image, std::span<const Pixel> colors);

}  // namespace LocalApplication::TextureUtil
