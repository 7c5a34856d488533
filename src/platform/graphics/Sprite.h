// Textures, and the rectangles of them that get drawn.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/graphics/Bitmap.h"

class Yaml;

// Pixels that can be drawn. They never change, so two frames that name the same textures look the same.
class Texture {
public:
    explicit Texture(Bitmap pixels);
    // Keeps only the PNG, and decodes it whenever the pixels are needed. Null for bytes that are no PNG.
    static std::shared_ptr<const Texture> FromPng(Bytes png);
    // Reads no more than the file's header until the pixels are needed. Null for a file that is no PNG.
    static std::shared_ptr<const Texture> FromFile(std::string path);

    Size Dimensions() const { return size; }
    // Clear pixels if the PNG turns out to be damaged.
    std::shared_ptr<const Bitmap> Pixels() const;
    // What a renderer samples: premultiplied, and halved in size so many times.
    Bitmap ForDrawing(int halvings) const;

    // Lets go of the pixels if they can be decoded again.
    void Unload() const;
    // The same, unless they were asked for since the last call.
    void UnloadIfUnused() const;

private:
    using Decoder = std::function<std::optional<Bitmap>()>;

    Texture(Size size, Decoder decode) : size(size), decode(std::move(decode)) {}

    Size size;
    Decoder decode;
    mutable std::shared_ptr<const Bitmap> pixels;
    mutable bool used = false;
};

// A cheap value. An empty sprite, which reads as false, is "no picture".
struct Sprite {
    // So many units of a picture make one unit of the world.
    static constexpr float UnitsPerWorldUnit = 100;

    std::shared_ptr<const Texture> texture;
    // In units, from the texture's bottom left.
    Rect area;
    // Texture pixels per unit.
    float scale = 1;
    Vec2 pivot{0.5f, 0.5f};
    Margins border;
    // When sliced, its edges repeat instead of stretching.
    bool tile = false;
    std::string name;

    // The whole texture, one pixel to a unit.
    static Sprite Of(std::shared_ptr<const Texture> texture);
    static Sprite Of(Bitmap pixels);

    // A part of the same texture; `part` is in units from this sprite's bottom left.
    Sprite Cut(Rect part, Vec2 partPivot) const;
    Vec2 NativeSize() const { return area.size; }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

// By asset path. An unknown one is an error; an empty one is no picture.
void Read(const Yaml& node, Sprite& sprite);
