// The rectangle of an object of the interface, tied to its parent's by two anchors. Where the anchors meet,
// `sizeDelta` is its size; where they are apart, it is added to the stretch between them.
#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Math.h"

class SceneObject;
class Yaml;

NAMED_ENUM(Anchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight);

// From (0, 0) at the lower left to (1, 1).
Vec2 AnchorPoint(Anchor anchor);
// Layouts spell it "upper-left", "top", "centre" and so on.
void Read(const Yaml& node, Anchor& anchor);

class UiRect {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    Vec2 Extent() const;
    void SetExtent(Vec2 size);
    // In the object's own space, whose origin is the pivot.
    Rect Local() const;

    // Puts the corners at these distances from their anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    // Covers the parent's rectangle.
    void Stretch();

private:
    friend class SceneObject;

    Rect ParentRect() const;
    // The point of the parent's space that `anchoredPosition` counts from.
    Vec2 Origin() const;

    const SceneObject* owner = nullptr;
};
