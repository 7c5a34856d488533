/*
 * Turns pieces of sprites into quads in screen pixels, and tells a renderer how far to shrink a
 * texture before sampling it. Add drops what cannot show before it builds a command, so the list
 * holds candidates for drawing in the order of the calls.
 */
#include "platform/graphics/DrawList.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/graphics/Screen.h"

namespace {

std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, Vec2(rect.Max().x, rect.min.y), rect.Max(), Vec2(rect.min.x, rect.Max().y)};
}

}  // namespace

int DrawCommand::Halvings(float density) const {
    constexpr float MostTexelsPerPixel = 2.5f;
    constexpr int MostHalvings = 4;
    const auto texelsPerPixel = [&](int corner) {
        const float texels = glm::length((uv[corner] - uv[0]) * Vec2(texture->Dimensions()));
        return texels / std::max(glm::length(corners[corner] - corners[0]) * density, 1.0f);
    };
    int halvings = 0;
    // Corners 1 and 3 are the neighbours of corner 0, so these are the quad's two sides, and the
    // less shrunken one decides. A ratio of 8 goes to 4 and then 2, which makes two halvings.
    for (float ratio = std::min(texelsPerPixel(1), texelsPerPixel(3));
         ratio > MostTexelsPerPixel && halvings < MostHalvings; ratio /= 2)
        ++halvings;
    return halvings;
}

void DrawList::Add(const Sprite& sprite, const Rect& source, const Rect& target, const Affine& toScreen,
                   Color color, const std::optional<Rect>& clip) {
    if (color.a <= 0 || (sprite && sprite.area.Empty())) return;
    const Rect screen = Screen::Get().SafeArea();
    if (toScreen.Bounds(target).Intersection(clip ? clip->Intersection(screen) : screen).Empty()) return;

    DrawCommand command{.texture = sprite.texture, .corners = Corners(target), .color = color, .clip = clip};
    for (Vec2& corner : command.corners) corner = toScreen(corner);
    if (sprite) {
        // Texture coordinates per unit: at scale 2 a texture 200 pixels wide gives 0.01, so 50
        // units span half of it.
        const Vec2 perUnit = sprite.scale / Vec2(sprite.texture->Dimensions());
        command.uv = Corners({(sprite.area.min + source.min) * perUnit, source.size * perUnit});
    }
    commands.push_back(std::move(command));
}
