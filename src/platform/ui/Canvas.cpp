/*
 * Fits canvases to the screen and sets what their branches inherit for drawing and hits. Enabling
 * a canvas puts it at the end of a shared list and fits it at once; All() drops the dead entries
 * from that list and sorts the rest. Canvases and groups pass on their scale, opacity and tap
 * setting by changing the brush on its way down the tree.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Description.h"

namespace {

// In the order in which they were last enabled.
std::vector<Ref<Canvas>> known;

Vec2 ScreenSize() {
    return Screen::Get().Dimensions();
}

}  // namespace

void Canvas::Describe(Description<Canvas>& d) {
    d.Field("sortingOrder", &Canvas::sortingOrder);
    d.Field("referenceSize", &Canvas::referenceSize);
    d.Field("scaling", &Canvas::scaling);
}

std::vector<Canvas*> Canvas::All() {
    std::erase_if(known, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->Live(); });
    std::vector<Canvas*> all(known.begin(), known.end());
    // Stable, so canvases of equal order keep the order of enabling, with the latest in front.
    std::ranges::stable_sort(all, {}, &Canvas::sortingOrder);
    return all;
}

void Canvas::OnEnable() {
    std::erase(known, this);
    known.emplace_back(this);
    Fit();
}

// On a 1280 × 1440 screen the default reference gives ratios of 2 and 1.5: Expand takes 1.5 and
// shows 853 × 960 units, Shrink takes 2 and shows 640 × 720.
float Canvas::Scale() const {
    const Vec2 ratio = ScreenSize() / referenceSize;
    switch (scaling) {
        case Scaling::Expand: return std::min(ratio.x, ratio.y);
        case Scaling::Shrink: return std::max(ratio.x, ratio.y);
        case Scaling::MatchWidth: return ratio.x;
        case Scaling::MatchHeight: return ratio.y;
        default: return 1;
    }
}

bool Canvas::Nested() const {
    return Object().Parent() && Object().Parent()->FindInParents<Canvas>();
}

bool Canvas::CoversScreen() const {
    return scaling != Scaling::World && !Nested();
}

void Canvas::Fit() {
    if (!CoversScreen()) return;
    SceneObject& object = Object();
    UiRect& rect = object.Ui();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f);
    rect.sizeDelta = ScreenSize() / Scale();

    const Affine parentToWorld = object.Parent() ? object.Parent()->LocalToWorld() : Affine{};
    const Affine screenToParent = (Camera::WorldToScreen() * parentToWorld).Inverse();
    // The column lengths are parent units per pixel; times pixels per canvas unit, they give the
    // local scale.
    object.localScale = {Vec2(glm::length(screenToParent.x), glm::length(screenToParent.y)) * Scale(), 1};
    object.SetLocalPosition({screenToParent(ScreenSize() / 2.f), object.LocalPosition().z});
}

// Not by way of the world, whose rounding would make the interface shiver while the camera moves.
void Canvas::Affect(Brush& brush) const {
    if (!CoversScreen()) return;
    brush.canvasScale = Scale();
    // Replaces the transform that came from above, so one canvas unit is Scale() pixels, counted
    // from the screen's centre.
    brush.toScreen = Affine::Of(ScreenSize() / 2.f, 0, Vec2(brush.canvasScale));
}

void CanvasGroup::Describe(Description<CanvasGroup>& d) {
    d.Field("alpha", &CanvasGroup::alpha);
    d.Field("interactable", &CanvasGroup::interactable);
    d.Field("takesTaps", &CanvasGroup::takesTaps);
}

void CanvasGroup::Affect(Brush& brush) const {
    brush.tint.a *= std::clamp(alpha, 0.f, 1.f);
    // An inner group cannot bring back taps that an outer one lets through.
    brush.takesTaps &= takesTaps;
}
