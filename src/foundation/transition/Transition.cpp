#include "foundation/transition/Transition.h"

#include <array>

#include "platform/scene/Description.h"
#include "platform/ui/Image.h"

namespace LocalApplication {
namespace {

using enum Image::Fill;
using enum Anchor;

// In the order of TransitionType.
constexpr auto Wipes = std::to_array<std::pair<Image::Fill, Anchor>>({
    {None, MiddleCenter},
    {Horizontal, MiddleRight},
    {Horizontal, MiddleLeft},
    {Vertical, UpperCenter},
    {Vertical, LowerCenter},
    {Radial90, UpperRight},
    {Radial90, UpperLeft},
    {Radial90, LowerRight},
    {Radial90, LowerLeft},
    {Radial180, MiddleRight},
    {Radial180, MiddleLeft},
    {Radial180, UpperCenter},
    {Radial180, LowerCenter},
    {Radial360, MiddleRight},
    {Radial360, MiddleLeft},
    {Radial360, UpperCenter},
    {Radial360, LowerCenter},
});

}  // namespace

void Transition::Describe(Description<Transition>& d) {
    d.Field("DefaultTransitionTime", &Transition::DefaultTransitionTime);
    d.Field("Type", &Transition::Type);
    d.Field("transitionColor", &Transition::transitionColor);
}

Job Transition::Fadeout(float seconds, Action action) {
    if (seconds > 0) return Start(Direction::Out, seconds, std::move(action));
    Set(1);
    return {};
}

Job Transition::Fadein(float seconds, Action action) {
    if (seconds > 0) return Start(Direction::In, seconds, std::move(action));
    Set(0);
    return {};
}

void Transition::UpdateTransition(float progress) {
    const bool fades = Type == TransitionType::Fade;
    std::tie(transImage->fill, transImage->fillOrigin) = Wipes.at(static_cast<int>(Type));
    transImage->fillAmount = fades ? 1 : progress;
    ScreenCover::UpdateTransition(fades ? progress : 1);
}

void Transition::OnCreate() {
    ScreenCover::OnCreate();
    Clear();
}

}  // namespace LocalApplication
