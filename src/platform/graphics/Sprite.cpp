/*
 * Holds pictures that are decoded when first needed and can be dropped again, and the sprites that
 * mark out parts of them. A texture from a PNG knows its size from the header alone, so sprites
 * can be laid out before decoding. Pixels decodes and caches, and the two unloading methods empty
 * that cache, which changes even in a const texture.
 */
#include "platform/graphics/Sprite.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>

#include "platform/assets/Assets.h"
#include "platform/core/Journal.h"
#include "platform/storage/DiskFiles.h"

Texture::Texture(Bitmap pixels)
    : size(pixels.Dimensions()), pixels(std::make_shared<const Bitmap>(std::move(pixels))) {}

std::shared_ptr<const Texture> Texture::FromPng(Bytes png) {
    const auto size = Bitmap::MeasurePng(png);
    // Looks for the name of a PNG's closing chunk, so a truncated picture is refused here and not
    // at its first drawing.
    const bool cutShort = AsText(png).rfind("IEND") == std::string_view::npos;
    if (!size || cutShort) return nullptr;
    return std::make_shared<const Texture>(
        Texture(*size, [png = std::move(png)] { return Bitmap::DecodePng(png); }));
}

std::shared_ptr<const Texture> Texture::FromFile(std::string path) {
    std::array<char, 32> header{};
    // The buffer starts as zeros, so a missing or very short file fails the signature check.
    std::ifstream(path, std::ios::binary).read(header.data(), header.size());
    const auto size = Bitmap::MeasurePng(AsBytes({header.data(), header.size()}));
    if (!size) return nullptr;
    return std::make_shared<const Texture>(Texture(
        *size, [path = std::move(path)] { return Bitmap::DecodePng(ReadFromDisk(path).value_or(Bytes{})); }));
}

std::shared_ptr<const Bitmap> Texture::Pixels() const {
    used = true;
    if (pixels) return pixels;
    auto decoded = decode();
    // The size was promised to sprites from the header, so pixels of another size count as damage.
    // The clear replacement is cached too, which keeps the error from being logged at each use.
    if (!decoded || decoded->Dimensions() != size) {
        Journal::Error("A picture of {}x{} pixels is damaged", size.x, size.y);
        decoded = Bitmap(size, Bitmap::Format::Rgba);
    }
    return pixels = std::make_shared<const Bitmap>(std::move(*decoded));
}

Bitmap Texture::ForDrawing(int halvings) const {
    if (halvings == 0) return Pixels()->Premultiplied();
    // A 100 by 3 texture halved twice becomes 25 by 1, as no side falls below one pixel.
    return Pixels()
        ->Resized({std::max(size.x >> halvings, 1), std::max(size.y >> halvings, 1)})
        .Premultiplied();
}

void Texture::Unload() const {
    // Without a decoder these are the sole copy and stay. Callers that still hold the pixels keep
    // them alive.
    if (decode) pixels.reset();
}

void Texture::UnloadIfUnused() const {
    // Resets the mark, so a texture goes at the second of two calls with no use between them.
    if (!std::exchange(used, false)) Unload();
}

Sprite Sprite::Of(std::shared_ptr<const Texture> texture) {
    if (!texture) return {};
    // Read before the pointer is moved away below.
    const Vec2 size = texture->Dimensions();
    return {.texture = std::move(texture), .area = {{0, 0}, size}};
}

Sprite Sprite::Of(Bitmap pixels) {
    return Of(std::make_shared<const Texture>(std::move(pixels)));
}

Sprite Sprite::Cut(Rect part, Vec2 partPivot) const {
    // The part's corner is added to this sprite's own, so cuts of cuts work. Border and tile
    // return to their defaults.
    return {.texture = texture,
            .area = {area.min + part.min, part.size},
            .scale = scale,
            .pivot = partPivot,
            .name = name};
}

void Read(const Yaml& node, Sprite& sprite) {
    const std::string& path = node.Text();
    sprite = path.empty() ? Sprite{} : Assets::Get().FindSprite(path);
    if (!sprite && !path.empty()) node.Fail("unknown sprite '" + path + "'");
}
