/*
 * Scrolls content within a view by changing its offset, which Limits bounds on each axis. A drag
 * or the wheel sets the offset at once; the late update then measures the finger's speed, follows
 * a bar that was moved, lets the content coast or spring back, and reports a change. Each
 * arrangement confines the offset again if lengths have changed, and brings the bars into step.
 * The normalized position runs against the offset: the highest offset is 0, at the left or the
 * bottom, and the lowest is 1.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/scene/Description.h"
#include "platform/ui/Interface.h"

namespace {

constexpr std::array Axes{AxisX, AxisY};
// In units per second: below the first the content stops, and above the second a tap only stops it.
constexpr float RestingSpeed = 12;
constexpr float CoastingSpeed = 200;
// Per second: how quickly the speed follows the finger, and how stiffly an edge pulls back.
constexpr float Tracking = 20;
constexpr float Stiffness = 16;

// The further the content is pulled beyond an edge, the less it follows.
float Resisted(float pull, float viewLength) {
    constexpr float Give = 0.55f;
    // In a view of 400, a pull of 100 moves the content by 55 / 1.1375, about 48, and no pull
    // moves it by the full 400.
    return pull * Give / (std::abs(pull) * Give / std::max(viewLength, 1.f) + 1);
}

}  // namespace

void ScrollView::Describe(Description<ScrollView>& d) {
    d.Base<Control>();
    d.Field("content", &ScrollView::content);
    d.Field("viewport", &ScrollView::viewport);
    d.Field("horizontalBar", &ScrollView::horizontalBar);
    d.Field("verticalBar", &ScrollView::verticalBar);
    d.Field("horizontal", &ScrollView::horizontal);
    d.Field("vertical", &ScrollView::vertical);
    d.Field("movement", &ScrollView::movement);
    d.Field("inertia", &ScrollView::inertia);
    d.Field("deceleration", &ScrollView::deceleration);
    d.Field("wheelStep", &ScrollView::wheelStep);
    d.Field("onScrolled", &ScrollView::onScrolled);
}

void ScrollView::OnCreate() {
    Control::OnCreate();
    if (!content && View().ChildCount() > 0) content = &View().Child(0);
    if (!content) return;
    if (!viewport && content->Parent() != &Object()) viewport = content->Parent();
    // Otherwise the first late update could report the starting place as a scroll.
    lastOffset = Offset();
}

void ScrollView::OnDisable() {
    dragged = false;
    velocity = {};
    // Makes the next arrangement confine the offset again if content and view differ in length.
    lastSlack = {};
}

bool ScrollView::Wants(PointerKind kind) const {
    if (!content || !Responds()) return false;
    return IsDragging(kind) || kind == PointerKind::Scroll || (kind == PointerKind::Down && Coasting());
}

bool ScrollView::Coasting() const {
    return !dragged && glm::length(velocity) > CoastingSpeed;
}

// Content that is shorter than the view rests at its top, or sideways where its pivot says.
ScrollView::Range ScrollView::Limits(Axis axis) const {
    const UiRect& rect = content->Ui();
    const float view = View().Ui().Extent()[axis];
    const float length = rect.Extent()[axis] * content->localScale[axis];
    const float anchor = view * std::lerp(rect.anchorMin[axis], rect.anchorMax[axis], rect.pivot[axis]);
    const float flushWithStart = length * rect.pivot[axis] - anchor;
    // With view 400, length 1000, and anchors and pivot at the top, flushWithStart is 1000 - 400 =
    // 600. The range then runs from 0, which shows the top, to 600, which shows the bottom.
    if (length > view) return {flushWithStart - (length - view), flushWithStart};
    const float rest = flushWithStart + (view - length) * (axis == AxisY ? 1 : rect.pivot.x);
    return {rest, rest};
}

float ScrollView::Confined(Axis axis, float offset) const {
    if (movement == Movement::Unrestricted) return offset;
    const auto [low, high] = Limits(axis);
    return std::clamp(offset, low, high);
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position{0, 1};
    if (!content) return position;
    for (const Axis axis : Axes)
        if (const auto [low, high] = Limits(axis); high > low)
            position[axis] = (high - Offset()[axis]) / (high - low);
    return position;
}

void ScrollView::MoveTo(Axis axis, float normalized) {
    const auto [low, high] = Limits(axis);
    Offset()[axis] = std::lerp(high, low, normalized);
    velocity[axis] = 0;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    // Limits reads the sizes, which may be out of date if the content was just refilled.
    Interface::ArrangeNow(Object());
    for (const Axis axis : Axes)
        if (Scrolls(axis)) MoveTo(axis, position[axis]);
}

void ScrollView::ScrollToTop() {
    SetNormalizedPosition({0, 1});
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragged = true;
    velocity = {};
    offsetAtDragStart = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // The drag may have been ended by OnDisable, or because the view stopped responding, while the
    // finger is still down.
    if (!dragged) return;
    // Measured from the press and not summed from deltas, so the content comes back under the
    // finger after a pull beyond an edge.
    const Vec2 wanted = offsetAtDragStart + Interface::ScreenToLocal(View(), event.position) -
                        Interface::ScreenToLocal(View(), event.pressPosition);
    for (const Axis axis : Axes) {
        if (!Scrolls(axis)) continue;
        const float confined = Confined(axis, wanted[axis]);
        const float beyond = movement == Movement::Elastic ? wanted[axis] - confined : 0;
        Offset()[axis] = confined + Resisted(beyond, View().Ui().Extent()[axis]);
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragged = false;
    if (!inertia) velocity = {};
}

// A view that only scrolls sideways takes the usual wheel too.
void ScrollView::OnScroll(const PointerEvent& event) {
    const Vec2 notches = vertical ? event.delta : Vec2(event.delta.x - event.delta.y, 0);
    for (const Axis axis : Axes)
        if (Scrolls(axis)) Offset()[axis] = Confined(axis, Offset()[axis] - notches[axis] * wheelStep);
    velocity = {};
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::Delta();
    if (!content || seconds <= 0) return;
    // Wants now refuses EndDrag, so the drag has to end here.
    if (dragged && !Responds()) dragged = false;
    // At 60 frames per second the speed goes a third of the way to the finger's in each frame, so
    // a finger that rests before it lifts leaves little of it.
    if (dragged)
        velocity = glm::mix(velocity, (Offset() - lastOffset) / seconds, std::min(1.f, Tracking * seconds));
    for (const Axis axis : Axes) {
        if (!Scrolls(axis)) continue;
        FollowBar(axis);
        if (!dragged) Coast(axis, seconds);
    }
    // One event a frame, whether a drag, a bar, the wheel or code moved the content.
    if (Offset() == lastOffset) return;
    lastOffset = Offset();
    onScrolled(NormalizedPosition());
}

void ScrollView::Coast(Axis axis, float seconds) {
    float& offset = Offset()[axis];
    float& speed = velocity[axis];
    if (const float edge = Confined(axis, offset); edge != offset && movement == Movement::Elastic)
        return SpringBack(axis, edge, seconds);

    // The deceleration is the share of the speed that is left after a second, whatever the frame
    // rate: at 0.25, half is left after half a second.
    speed *= std::pow(deceleration, seconds);
    if (std::abs(speed) < RestingSpeed) speed = 0;
    offset += speed * seconds;
    if (const float edge = Confined(axis, offset); edge != offset && movement == Movement::Clamped) {
        offset = edge;
        speed = 0;
    }
}

// One step of a critically damped spring, which ends exactly on the edge.
void ScrollView::SpringBack(Axis axis, float edge, float seconds) {
    constexpr float CloseEnough = 0.25f;
    float& speed = velocity[axis];
    const float before = Offset()[axis] - edge;
    // From 10 beyond the edge, at rest, over 1/60 s: push is 2.67, decay 0.77 and after 9.7. This
    // is the spring's exact solution, so a long frame does not make it swing out further.
    const float push = (speed + Stiffness * before) * seconds, decay = std::exp(-Stiffness * seconds);
    const float after = (before + push) * decay;
    const bool arrived = std::abs(after) < CloseEnough || before * after < 0;
    speed = arrived ? 0 : (speed - Stiffness * push) * decay;
    Offset()[axis] = arrived ? edge : edge + after;
}

void ScrollView::FollowBar(Axis axis) {
    const ScrollBar* bar = Bar(axis);
    // A value other than the one last noted means that the bar was moved from outside, by a drag
    // of its handle or by code.
    if (!bar || !barValues[axis] || bar->value == barValues[axis]) return;
    barValues[axis] = bar->value;
    MoveTo(axis, bar->value);
}

void ScrollView::UpdateBar(Axis axis) {
    ScrollBar* bar = Bar(axis);
    if (!bar) return;
    const auto [low, high] = Limits(axis);
    const float view = std::max(View().Ui().Extent()[axis], 1.f);
    bar->vertical = axis == AxisY;
    bar->size = view / (view + high - low);
    // Written directly, so that onChanged does not fire, and clamped, since content pulled beyond
    // an edge lies outside 0..1.
    barValues[axis] = bar->value = std::clamp(NormalizedPosition()[axis], 0.f, 1.f);
    bar->PlaceHandle();
}

// A list that was refilled does not slide into place.
void ScrollView::OnArranged() {
    if (!content) return;
    for (const Axis axis : Axes) {
        if (!Scrolls(axis)) continue;
        // Must come before UpdateBar, which would overwrite a bar that was just moved.
        FollowBar(axis);
        const float slack = content->Ui().Extent()[axis] - View().Ui().Extent()[axis];
        // Done only when a length has changed, or an arrangement would cut a spring back short.
        if (slack != lastSlack[axis] && !dragged) Offset()[axis] = Confined(axis, Offset()[axis]);
        lastSlack[axis] = slack;
        UpdateBar(axis);
    }
}
