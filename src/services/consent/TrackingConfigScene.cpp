/*
 * Runs the screen that explains tracking and leads to the system settings. LoadScene notes the
 * scene it was called from, and SetUpScreen chooses the layout from that and the tracking status,
 * again at each resume. In the Popup21 layout the screen closes by itself: the config button, the
 * resume and the next update each move autoCloseState one step on.
 */
#include "services/consent/TrackingConfigScene.h"

#include "foundation/behaviours/SimpleFade.h"
#include "foundation/ui/ButtonExtensions.h"
#include "platform/core/Journal.h"
#include "platform/scene/Description.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "services/AndroidUtil.h"
#include "services/consent/Att.h"

using namespace LocalObjectExtensions;

namespace {

constexpr float FadeSeconds = 0.1f;

// Missing objects are passed over, so a failed lookup in ShowLayout leaves the rest of the layout
// working.
void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Bind(LocalObject name, Action action) {
    LocalApplication::ButtonExtensions::SetOnClickListener(FindComponent<Button>(name), std::move(action));
}

}  // namespace

SceneObject* LocalObjectExtensions::Find(LocalObject self) {
    // The member's name is the search key, so renaming a LocalObject member means renaming the
    // scene object too.
    return World::Get().FindByName(EnumName(self));
}

SceneObject* LocalObjectExtensions::FindInParent(LocalObject self, const SceneObject* parent) {
    return parent ? parent->FindChild(EnumName(self)) : nullptr;
}

void TrackingConfigScene::Describe(Description<TrackingConfigScene>& d) {
    d.Operation("LoadInitScene", &TrackingConfigScene::LoadInitScene);
}

void TrackingConfigScene::LoadScene([[maybe_unused]] bool isAsync) {
    // Must be read before the load, while the calling scene is still the current one.
    lastSceneName = World::Get().SceneName();
    World::Get().LoadScene(SceneName);
}

void TrackingConfigScene::LoadSceneWithFade() {
    SimpleFade::Blackoutin(FadeSeconds, [] { LoadScene(false); });
}

void TrackingConfigScene::LoadInitScene() {
    SimpleFade::Blackoutin(FadeSeconds, [] { World::Get().LoadScene("InitScene"); });
}

void TrackingConfigScene::OpenApplicationSettings() {
    AndroidUtil::OpenApplicationSettings();
}

void TrackingConfigScene::p(std::string_view line) {
    Journal::Info("{}", line);
}

void TrackingConfigScene::OnUpdate() {
    // Does nothing in most frames, since only the Returned state lets it through.
    AdvanceAutoClose(AutoClose::Returned);
}

void TrackingConfigScene::OnPause(bool paused) {
    if (paused) return;
    // Comes before the step below, which depends on uiType. The status may have changed in the
    // settings, so the layout is chosen anew.
    SetUpScreen();
    AdvanceAutoClose(AutoClose::InSettings);
}

void TrackingConfigScene::SetUpScreen() {
    using enum TrackingUiType;
    // An undecided status gives Popup1 wherever the player came from. Otherwise StartScene leads
    // to Popup21, which has no close button, and other scenes lead to Popup22, which has one.
    uiType = Att::IsNotDetermined() ? Popup1 : lastSceneName == "StartScene" ? Popup21 : Popup22;
    ShowLayout();
    Bind(LocalObject::TrackingConfigButtonConfig, [this] { PushConfig(); });
    Bind(LocalObject::TrackingConfigButtonClose, [this] { LoadInitScene(); });
}

void TrackingConfigScene::ShowLayout() const {
    const SceneObject* canvas = Find(LocalObject::Canvas);
    // Popup21 and Popup22 are the same scene object and differ only in the close button.
    SceneObject* popup2 = FindInParent(LocalObject::Popup2, canvas);
    const SceneObject* buttons = FindInParent(LocalObject::Buttons, popup2);
    Show(FindInParent(LocalObject::Popup1, canvas), uiType == TrackingUiType::Popup1);
    Show(popup2, uiType != TrackingUiType::Popup1);
    Show(FindInParent(LocalObject::TrackingConfigButtonClose, buttons), uiType == TrackingUiType::Popup22);
    Show(FindInParent(LocalObject::TrackingConfigButtonConfig, buttons), true);
}

void TrackingConfigScene::PushConfig() {
    if (uiType == TrackingUiType::Popup21) Att::SetHasPopupedTrackingAdvice();
    // Moves to InSettings before the settings open, so the resume finds the state it waits for. A
    // resume without this button press finds Idle and closes nothing.
    AdvanceAutoClose(AutoClose::Idle);
    OpenApplicationSettings();
}

void TrackingConfigScene::AdvanceAutoClose(AutoClose from) {
    if (uiType != TrackingUiType::Popup21 || autoCloseState != from) return;
    switch (from) {
        case AutoClose::Idle: autoCloseState = AutoClose::InSettings; break;
        case AutoClose::InSettings: autoCloseState = AutoClose::Returned; break;
        case AutoClose::Returned:
            // Reset before the fade begins, or each update during the fade would load the scene
            // again.
            autoCloseState = AutoClose::Idle;
            LoadInitScene();
            break;
    }
}
