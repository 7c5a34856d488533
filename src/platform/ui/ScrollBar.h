// A handle that slides within its parent's rectangle. A scroll view keeps it in step with its content.
#pragma once

#include "platform/ui/Control.h"

class ScrollBar : public Control {
public:
    static void Describe(Description<ScrollBar>& d);

    // Keeps to 0..1, and fires onChanged if that is a change. Writing `value` fires nothing.
    void SetValue(float newValue);
    void PlaceHandle();

    bool Wants(PointerKind kind) const override { return IsPress(kind) || IsDragging(kind); }
    bool DragsAtOnce() const override { return true; }
    void OnArranged() override { PlaceHandle(); }
    void Affect(Brush& brush) const override;
    bool TakesTapAt(Vec2 point, const Brush& brush) const override { return brush.rect.Contains(point); }

    // 0 at the bottom or the left.
    float value = 1;
    // The share of the content that is in sight.
    float size = 0.2f;
    bool vertical = true;
    // Hides while all of the content is in sight.
    bool autoHide = true;
    // The first child, unless set.
    Ref<SceneObject> handle;
    Event<float> onChanged;

protected:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Axis Along() const { return vertical ? AxisY : AxisX; }
    float HandleShare() const;
    float TrackFraction(Vec2 pixel) const;

    // From the handle's start to where it is held, as a share of the track.
    float grip = 0;
};
