// Covers and uncovers the screen with a fade or one of sixteen wipes. It starts out hidden, and goes with its
// scene unless its object is kept.
#pragma once

#include "foundation/behaviours/ScreenCover.h"

namespace LocalApplication {

class Transition : public ScreenCover {
public:
    // A wipe is named for the side or corner that it starts from.
    NAMED_MEMBER_ENUM(TransitionType, Fade, Horizontal_Right, Horizontal_Left, Vertical_Top, Vertical_Bottom,
                      Radial90_TopRight, Radial90_TopLeft, Radial90_BottomRight, Radial90_BottomLeft,
                      Radial180_Right, Radial180_Left, Radial180_Top, Radial180_Bottom, Radial360_Right,
                      Radial360_Left, Radial360_Top, Radial360_Bottom);

    static void Describe(Description<Transition>& d);

    // Out covers and in uncovers. With no time to take, that happens at once and the action is not called.
    Job Fadeout(float seconds, Action action = {});
    Job Fadein(float seconds, Action action = {});
    Job Fadeout(Action action = {}) { return Fadeout(DefaultTransitionTime, std::move(action)); }
    Job Fadein(Action action = {}) { return Fadein(DefaultTransitionTime, std::move(action)); }

    void UpdateTransition(float progress) override;

    float DefaultTransitionTime = 0.25f;
    TransitionType Type = TransitionType::Fade;

private:
    void OnCreate() override;
};

}  // namespace LocalApplication
