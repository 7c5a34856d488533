/*
 * Works out the view of the main camera and fills a DrawList through it. The viewport conversion
 * runs through ScreenToWorld, which inverts WorldToScreen, and DrawWorld uses that same transform,
 * so a point on the screen matches what is drawn there. No result is kept between calls, so a
 * camera that moves or goes away counts from the next call on.
 */
#include "platform/graphics/Camera.h"

#include <algorithm>

#include "platform/graphics/Screen.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Description.h"
#include "platform/scene/World.h"

void Camera::Describe(Description<Camera>& d) {
    d.Field("halfHeight", &Camera::halfHeight);
    d.Field("background", &Camera::background);
}

Camera* Camera::Main() {
    const auto cameras = World::Get().Live<Camera>();
    return cameras.empty() ? nullptr : cameras.front();
}

Affine Camera::WorldToScreen() {
    const Camera* camera = Main();
    const Vec2 middle = Screen::Get().SafeArea().Centre();
    // Pixels per world unit. On a screen 960 pixels high, the default half height gives 480 / 4.8
    // = 100.
    const float zoom = middle.y / (camera ? camera->halfHeight : DefaultHalfHeight);
    const Vec2 position = camera ? Vec2(camera->Object().Position()) : Vec2();
    return {{zoom, 0}, {0, zoom}, middle - position * zoom};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) {
    return WorldToScreen().Inverse()(pixel);
}

Vec2 Camera::ViewportToWorld(Vec2 point) {
    return ScreenToWorld(point * Vec2(Screen::Get().Dimensions()));
}

void Camera::DrawWorld(DrawList& list) {
    if (const Camera* camera = Main()) list.background = camera->background;
    // Taken in the tree's order, so that equals do not change places when one is hidden and shown again.
    auto renderers = World::Get().Root().FindAllInChildren<SpriteRenderer>();
    std::erase_if(renderers, [](const SpriteRenderer* renderer) { return !renderer->Live(); });
    std::ranges::stable_sort(renderers, [](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->order != b->order) return a->order < b->order;
        // A greater z is farther away, so it comes first and gets painted over.
        return a->Object().Position().z > b->Object().Position().z;
    });
    const Affine worldToScreen = WorldToScreen();
    for (const SpriteRenderer* renderer : renderers) renderer->Draw(list, worldToScreen);
}
