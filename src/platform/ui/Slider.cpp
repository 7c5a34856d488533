/*
 * Turns a number in a range into the place of a handle and the extent of a fill, and a pointer's
 * place back into a number, both along the axis that `vertical` picks. Presses and drags go
 * through SetValue, while Arrange reads whatever `value` holds, so a value written directly shows
 * too.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interface.h"

void Slider::Describe(Description<Slider>& d) {
    d.Base<Control>();
    d.Field("value", &Slider::value);
    d.Field("min", &Slider::min);
    d.Field("max", &Slider::max);
    d.Field("wholeNumbers", &Slider::wholeNumbers);
    d.Field("vertical", &Slider::vertical);
    d.Field("fill", &Slider::fill);
    d.Field("handle", &Slider::handle);
    d.Field("onChanged", &Slider::onChanged);
}

void Slider::SetValue(float newValue) {
    // Rounding comes before the limits, so a fractional limit still holds: with whole numbers and
    // a max of 2.5, 2.6 becomes 3 and then 2.5.
    newValue = std::max(min, std::min(wholeNumbers ? std::round(newValue) : newValue, max));
    if (newValue == value) return;
    value = newValue;
    onChanged(value);
}

float Slider::Fraction() const {
    // An empty range gives 0 instead of a division by zero. The clamp covers a `value` written
    // from outside the range.
    return max > min ? std::clamp((value - min) / (max - min), 0.f, 1.f) : 0;
}

void Slider::Arrange(Axis axis) {
    if (axis != (vertical ? AxisY : AxisX)) return;
    if (handle) handle->Ui().anchorMin[axis] = handle->Ui().anchorMax[axis] = Fraction();
    if (!fill) return;
    if (auto* image = fill->Find<Image>(); image && image->fill != Image::Fill::None) {
        image->fillAmount = Fraction();
        return;
    }
    // A fill that was laid out with a fixed size has no margins to keep.
    UiRect& rect = fill->Ui();
    if (rect.anchorMin[axis] != 0) rect.sizeDelta[axis] = rect.anchoredPosition[axis] = 0;
    rect.anchorMin[axis] = 0;
    rect.anchorMax[axis] = Fraction();
}

void Slider::OnDrag(const PointerEvent& event) {
    const Axis axis = vertical ? AxisY : AxisX;
    // The handle's anchors are fractions of its parent, so the pointer is measured against that
    // same rectangle.
    SceneObject& track = handle ? *handle->Parent() : Object();
    const Rect rect = track.Ui().Local();
    if (!Responds() || rect.size[axis] <= 0) return;
    const float fraction =
        (Interface::ScreenToLocal(track, event.position) - rect.min)[axis] / rect.size[axis];
    SetValue(std::lerp(min, max, fraction));
}
