/*
 * Turns a value from 0 to 1 into the place of a handle on its track, and presses on the track back
 * into a value. PlaceHandle and OnDrag are inverses, so both must use the same HandleShare. A drag
 * changes the value and tells the listeners; the handle follows when PlaceHandle next runs.
 */
#include "platform/ui/ScrollBar.h"

#include <algorithm>

#include "platform/scene/Description.h"
#include "platform/ui/Interface.h"

void ScrollBar::Describe(Description<ScrollBar>& d) {
    d.Base<Control>();
    d.Field("value", &ScrollBar::value);
    d.Field("size", &ScrollBar::size);
    d.Field("vertical", &ScrollBar::vertical);
    d.Field("autoHide", &ScrollBar::autoHide);
    d.Field("handle", &ScrollBar::handle);
    d.Field("onChanged", &ScrollBar::onChanged);
}

void ScrollBar::OnCreate() {
    Control::OnCreate();
    if (!handle && Object().ChildCount() > 0) handle = &Object().Child(0);
}

void ScrollBar::SetValue(float newValue) {
    newValue = std::clamp(newValue, 0.f, 1.f);
    if (newValue == value) return;
    value = newValue;
    onChanged(value);
}

float ScrollBar::HandleShare() const {
    constexpr float ShortestHandle = 40;
    // On a track of 200, a size of 0.1 is raised to 40 / 200 = 0.2. On a track shorter than 40 the
    // share stops at 1.
    const float track = std::max(handle->Parent()->Ui().Extent()[Along()], 1.f);
    return std::min(std::max(size, ShortestHandle / track), 1.f);
}

void ScrollBar::PlaceHandle() {
    if (!handle) return;
    const Axis axis = Along();
    const float share = HandleShare();
    UiRect& rect = handle->Ui();
    // The anchors alone place the handle: value 0.5 and share 0.2 give 0.4 to 0.6.
    rect.anchorMin[axis] = std::clamp(value, 0.f, 1.f) * (1 - share);
    rect.anchorMax[axis] = rect.anchorMin[axis] + share;
    rect.sizeDelta[axis] = rect.anchoredPosition[axis] = 0;
}

void ScrollBar::Affect(Brush& brush) const {
    if (!autoHide || size < 1) return;
    brush.tint.a = 0;
    brush.takesTaps = false;
}

float ScrollBar::TrackFraction(Vec2 pixel) const {
    SceneObject& track = *handle->Parent();
    const Rect rect = track.Ui().Local();
    return (Interface::ScreenToLocal(track, pixel) - rect.min)[Along()] / std::max(rect.size[Along()], 1.f);
}

// A press beside the handle brings its middle there.
void ScrollBar::OnPointerDown(const PointerEvent& event) {
    if (!handle) return;
    const float share = HandleShare();
    // For value 0.5 and share 0.2, a press at 0.45 has a grip of 0.05 and moves nothing. One at
    // 0.9 gets a grip of 0.1, and the value becomes (0.9 - 0.1) / 0.8 = 1.
    grip = TrackFraction(event.position) - value * (1 - share);
    if (grip >= 0 && grip <= share) return;
    grip = share / 2;
    OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    // A share of 1 leaves no travel to divide by.
    if (handle && Responds() && HandleShare() < 1)
        SetValue((TrackFraction(event.position) - grip) / (1 - HandleShare()));
}
