// A window on a larger content object, which drags, the wheel and scroll bars move. It clips to its own
// rectangle and takes taps anywhere in it. A derived class that overrides a hook calls this one's too.
#pragma once

#include <array>

#include "platform/ui/ScrollBar.h"

class ScrollView : public Control {
public:
    NAMED_MEMBER_ENUM(Movement, Unrestricted, Elastic, Clamped);

    static void Describe(Description<ScrollView>& d);

    // (0, 0) shows the content's bottom left and (1, 1) its top right; beyond that it is overstretched.
    Vec2 NormalizedPosition() const;
    // These arrange the content first, and stop its movement.
    void SetNormalizedPosition(Vec2 position);
    void ScrollToTop();

    bool Dragged() const { return dragged; }
    // The viewport, or else its own object.
    SceneObject& View() const { return viewport ? *viewport : Object(); }

    bool Wants(PointerKind kind) const override;
    bool Coasting() const override;
    void OnArranged() override;
    void Affect(Brush& brush) const override { brush.ClipTo(brush.rect); }
    bool TakesTapAt(Vec2 point, const Brush& brush) const override { return brush.rect.Contains(point); }

    // A child of the view; its first, unless set.
    Ref<SceneObject> content;
    Ref<SceneObject> viewport;
    Ref<ScrollBar> horizontalBar, verticalBar;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    // The share of its speed that coasting content keeps after a second.
    float deceleration = 0.1f;
    // Units per notch of the wheel.
    float wheelStep = 80;
    // Units per second.
    Vec2 velocity{};
    // With the normalised position, in each frame in which the content has moved.
    Event<Vec2> onScrolled;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { velocity = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    // The nearest anchored position that the content may rest at.
    float Confined(Axis axis, float offset) const;

private:
    // The anchored positions of the content that leave no gap in the view.
    struct Range {
        float low, high;
    };

    bool Scrolls(Axis axis) const { return axis == AxisX ? horizontal : vertical; }
    ScrollBar* Bar(Axis axis) const { return axis == AxisX ? horizontalBar : verticalBar; }
    Vec2& Offset() const { return content->Ui().anchoredPosition; }
    Range Limits(Axis axis) const;
    void MoveTo(Axis axis, float normalized);
    void Coast(Axis axis, float seconds);
    void SpringBack(Axis axis, float edge, float seconds);
    void FollowBar(Axis axis);
    void UpdateBar(Axis axis);

    bool dragged = false;
    Vec2 offsetAtDragStart{};
    Vec2 lastOffset{};
    // By axis: how much longer than the view the content last was, and what its bar was last told.
    std::array<std::optional<float>, 2> lastSlack, barValues;
};
