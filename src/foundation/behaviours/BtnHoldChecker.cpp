/*
 * Times a press from the pointer events of its own object and fires HoldEvent when the count
 * crosses exeLimit. OnUpdate does the counting, and OnLateUpdate restores a disabled button after
 * the release.
 */
#include "foundation/behaviours/BtnHoldChecker.h"

#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"

void BtnHoldChecker::Describe(Description<BtnHoldChecker>& d) {
    d.Field("exeLimit", &BtnHoldChecker::exeLimit);
    d.Field("loopStartTime", &BtnHoldChecker::loopStartTime);
    d.Field("isLoop", &BtnHoldChecker::isLoop);
    d.Field("isLoop_BtnDisable", &BtnHoldChecker::isLoop_BtnDisable);
    d.Field("HoldEvent", &BtnHoldChecker::HoldEvent);
}

void BtnHoldChecker::PointerUp() {
    isPush = false;
    pushTimer = 0;
}

void BtnHoldChecker::Init() {
    PointerUp();
    if (const auto button = std::exchange(btnCmp, nullptr)) button->SetEnabled(true);
}

void BtnHoldChecker::OnCreate() {
    auto& events = Object().GetOrAdd<PointerEvents>();
    // Clears listeners that others have added to the same PointerEvents, so those have to be added
    // after this.
    events.ClearAll();
    events.onDown.Add(*this, [this](const PointerEvent&) { PointerDown(); });
    events.onUp.Add(*this, [this](const PointerEvent&) { PointerUp(); });
}

void BtnHoldChecker::OnUpdate() {
    if (!isPush) return;
    const float before = std::exchange(pushTimer, pushTimer + Time::Delta());
    // Fires only in the frame that crosses the limit. To repeat, loopStartTime has to be below
    // exeLimit: 0.75 and 1 give an event about every quarter of a second.
    if (before >= exeLimit || pushTimer < exeLimit) return;

    HoldEvent();
    if (isLoop) pushTimer = loopStartTime;
    if (isLoop_BtnDisable && !btnCmp) {
        btnCmp = Object().Find<Button>();
        if (btnCmp) btnCmp->SetEnabled(false);
    }
}

// The button comes back only now, since the release's click is sent after PointerUp.
void BtnHoldChecker::OnLateUpdate() {
    if (!isPush) Init();
}
