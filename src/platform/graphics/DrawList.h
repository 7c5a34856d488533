// A frame as a list of textured quads, back to front. Objects fill it and never see the video back end.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/Sprite.h"

struct DrawCommand {
    // Null for a plain colour.
    std::shared_ptr<const Texture> texture;
    // Screen pixels: bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> corners{};
    // For each corner its place in the texture, from (0, 0) at the bottom left to (1, 1).
    std::array<Vec2, 4> uv{};
    Color color;
    std::optional<Rect> clip;

    // How often to halve the texture so that shrinking it to this quad skips no pixels.
    int Halvings(float density) const;

    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    Color background = Color::Black();
    std::vector<DrawCommand> commands;

    // Draws `source` (in units from the sprite's bottom left) over `target`, which `toScreen` places.
    // An empty sprite gives a plain colour. What is clear or out of sight is left out.
    void Add(const Sprite& sprite, const Rect& source, const Rect& target, const Affine& toScreen,
             Color color, const std::optional<Rect>& clip = {});

    bool operator==(const DrawList&) const = default;
};
