/*
 * Runs three independent pieces: sparkles at the pointer, a button action that flips a panel, and
 * a warning that holds the veil and the back key while it is open.
 */
#include "screens/common/SmallPanels.h"

#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Description.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"

void TapEffect::Describe(Description<TapEffect>& d) {
    d.Field("particle", &TapEffect::particle);
    d.Field("lifetime", &TapEffect::lifetime);
    d.Field("effectPos_Z", &TapEffect::effectPos_Z);
}

void TapEffect::OnUpdate() {
    if (Input::PointerPressed())
        StartRoutine(Emit({Camera::ScreenToWorld(Input::PointerPosition()), effectPos_Z}));
}

Routine TapEffect::Emit(Vec3 position) {
    // A child of this object, so that `OnDisable` clears the sparkles still showing.
    const Ref sparkle = &particle.Instantiate(&Object());
    sparkle->SetPosition(position);
    co_await Seconds(lifetime);
    // The sparkle may already be gone after the wait, since `OnDisable` destroys the children
    // before their time is up.
    if (sparkle) sparkle->Destroy();
}

void ButtonOpenContentsPanel::Describe(Description<ButtonOpenContentsPanel>& d) {
    d.Operation("PushOpenClosePanel", &ButtonOpenContentsPanel::PushOpenClosePanel);
}

void ButtonOpenContentsPanel::PushOpenClosePanel(SceneObject& panel) {
    panel.SetActive(!panel.ActiveSelf());
    PlaySound("SE_Cursor");
}

void WarningPanel::Describe(Description<WarningPanel>& d) {
    d.Field("warningText", &WarningPanel::warningText);
    d.Operation("enableWarningPanel", &WarningPanel::enableWarningPanel);
    d.Operation("disableWarningPanel", &WarningPanel::disableWarningPanel);
    d.Operation("setWarningText", &WarningPanel::setWarningText);
}

void WarningPanel::enableWarningPanel() {
    SetActive(true);
    UI().Veil();
    // The back key now closes the warning the same way as its button operation does.
    // `disableWarningPanel` must therefore undo both the veil and this replacement.
    UI().BackFunc_Replace([this] { disableWarningPanel(); });
}

void WarningPanel::disableWarningPanel() {
    SetActive(false);
    UI().Unveil();
    UI().BackFunc();
}

void WarningPanel::setWarningText(const std::string& text) {
    warningText->text = text;
}
