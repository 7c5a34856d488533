// The root of a tree of widgets, and the two components that act on a whole branch of it.
#pragma once

#include "platform/ui/Widget.h"

// It lies over the main camera's view in world space, so world positions and colliders work on its objects.
// A canvas inside another keeps its own rectangle and only has a sorting order of its own.
class Canvas : public Widget {
public:
    // Expand shows at least the reference size and Shrink at most. Pixels has one unit to a screen pixel.
    // World leaves the canvas where it was put.
    NAMED_MEMBER_ENUM(Scaling, Expand, Shrink, MatchWidth, MatchHeight, Pixels, World);

    static void Describe(Description<Canvas>& d);

    // The live canvases from back to front.
    static std::vector<Canvas*> All();

    // Screen pixels per unit.
    float Scale() const;
    bool Nested() const;
    bool CoversScreen() const;
    void Fit();

    void Affect(Brush& brush) const override;

    int sortingOrder = 0;
    Vec2 referenceSize{640, 960};
    Scaling scaling = Scaling::Expand;

protected:
    void OnEnable() override;
};

class CanvasGroup : public Widget {
public:
    static void Describe(Description<CanvasGroup>& d);

    void Affect(Brush& brush) const override;

    float alpha = 1;
    // When off, the controls below still catch taps but do nothing.
    bool interactable = true;
    // When off, taps pass through.
    bool takesTaps = true;
};

// Nothing of its object or below it is drawn or hit outside its rectangle.
class Clip : public Widget {
public:
    void Affect(Brush& brush) const override { brush.ClipTo(brush.rect); }
};
