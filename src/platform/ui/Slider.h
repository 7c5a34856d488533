// A value in a range, shown by a fill and a handle that each move within their parent's rectangle.
#pragma once

#include "platform/ui/Control.h"

class Slider : public Control {
public:
    static void Describe(Description<Slider>& d);

    // Keeps to the range, and fires onChanged if that is a change. Writing `value` fires nothing.
    void SetValue(float newValue);
    float Fraction() const;

    bool Wants(PointerKind kind) const override { return IsPress(kind) || IsDragging(kind); }
    bool DragsAtOnce() const override { return true; }
    void Arrange(Axis axis) override;
    bool TakesTapAt(Vec2 point, const Brush& brush) const override { return brush.rect.Contains(point); }

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<SceneObject> fill, handle;
    Event<float> onChanged;

protected:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
};
