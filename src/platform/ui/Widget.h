// The base of the components that take part in arranging, drawing and hit-testing a canvas.
#pragma once

#include <optional>

#include "platform/scene/Component.h"

struct DrawList;
struct Sprite;

// The index of a vector's x or y.
enum Axis { AxisX, AxisY };

// What an object of a canvas inherits from those above it.
struct Brush {
    Affine toScreen;
    // The object's rectangle in its own space.
    Rect rect;
    Color tint;
    std::optional<Rect> clip;
    // Screen pixels by which it is drawn away from where it takes taps.
    Vec2 shift{};
    // Screen pixels per unit of the canvas.
    float canvasScale = 1;
    bool takesTaps = true;
    // Replaces the sprite of this one object's image.
    const Sprite* face = nullptr;
    // Fills the shape of this one object's image from behind.
    Color backing = Color::Clear();

    Affine Placement() const { return {toScreen.x, toScreen.y, toScreen.origin + shift}; }
    void ClipTo(const Rect& local);
};

class Widget : public Component {
public:
    // All widths are settled from the top down, then all heights. None of these may change the tree.
    virtual void Arrange(Axis) {}
    virtual void OnArranged() {}
    // Such a widget is arranged before the others of its object.
    virtual bool SizesItsObject() const { return false; }
    // The room that what it shows would like. A height is for the present width.
    virtual std::optional<float> Preferred(Axis) const { return std::nullopt; }

    // Changes how its object and those below it are drawn and hit.
    virtual void Affect(Brush&) const {}
    // On one object, pictures go under text.
    virtual void DrawPicture(DrawList&, const Brush&) {}
    virtual void DrawText(DrawList&, const Brush&) {}
    // `point` is in the object's own space.
    virtual bool TakesTapAt([[maybe_unused]] Vec2 point, const Brush&) const { return false; }

protected:
    void OnCreate() override { Object().Ui(); }
};
