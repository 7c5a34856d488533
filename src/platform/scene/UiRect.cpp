/*
 * Computes a rectangle from its parent's at each call, so that nothing has to be updated when the
 * parent changes.
 */
#include "platform/scene/UiRect.h"

#include <algorithm>
#include <array>

#include "platform/assets/Yaml.h"
#include "platform/scene/Component.h"

Vec2 AnchorPoint(Anchor anchor) {
    // Row 0 is the top while y grows upwards: MiddleRight, 5, gives (1, 0.5).
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

void Read(const Yaml& node, Anchor& anchor) {
    // Must follow the order of the enum, as the position found becomes its value.
    constexpr std::array<std::string_view, 9> Names{
        "upper-left", "top", "upper-right", "left", "centre", "right", "lower-left", "bottom", "lower-right"};
    const auto found = std::ranges::find(Names, node.Text());
    if (found == Names.end()) node.Fail("unknown anchor '" + node.Text() + "'");
    anchor = static_cast<Anchor>(found - Names.begin());
}

// With anchors at 0 and 1 in a parent 200 wide, a sizeDelta of -20 gives 180.
Vec2 UiRect::Extent() const {
    if (anchorMin == anchorMax) return sizeDelta;
    return ParentRect().size * (anchorMax - anchorMin) + sizeDelta;
}

void UiRect::SetExtent(Vec2 size) {
    sizeDelta = size - ParentRect().size * (anchorMax - anchorMin);
}

Rect UiRect::Local() const {
    const Vec2 size = Extent();
    return {-size * pivot, size};
}

// Offsets of 10 and -10 give a sizeDelta of -20 and, with the pivot at 0.5, an anchoredPosition of
// 0.
void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void UiRect::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({}, {});
}

Rect UiRect::ParentRect() const {
    const SceneObject* parent = owner ? owner->Parent() : nullptr;
    return parent && parent->HasRect() ? parent->FindRect()->Local() : Rect{};
}

Vec2 UiRect::Origin() const {
    const Rect parent = ParentRect();
    return parent.min + parent.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}
