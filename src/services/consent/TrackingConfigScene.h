// The screen that explains tracking before the system asks, and shows the way to the system's settings after
// a refusal. It can come before the game master exists, and always leaves through the loading scene.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

// Not asked yet; refused, at the start; refused, from the mailbox.
NAMED_ENUM(TrackingUiType, Popup1, Popup21, Popup22);

// The names of the screen's objects.
NAMED_ENUM(LocalObject, Canvas, Popup1, Popup2, Buttons, TrackingConfigButtonClose,
           TrackingConfigButtonConfig);

// Each gives null when there is no such object. Only the search in a parent finds a hidden one.
namespace LocalObjectExtensions {

SceneObject* Find(LocalObject self);
SceneObject* FindInParent(LocalObject self, const SceneObject* parent);

template <class T>
T* FindComponent(LocalObject self) {
    const SceneObject* object = Find(self);
    return object ? object->Find<T>() : nullptr;
}

template <class T>
T* FindComponentInChildren(LocalObject self) {
    const SceneObject* object = Find(self);
    return object ? object->FindInChildren<T>() : nullptr;
}

}  // namespace LocalObjectExtensions

class TrackingConfigScene : public Component {
public:
    static constexpr char SceneName[] = "TrackingConfig";

    static void Describe(Description<TrackingConfigScene>& d);

    // Every scene loads between two frames, so the argument makes no difference.
    static void LoadScene(bool isAsync);
    static void LoadSceneWithFade();

    void LoadInitScene();
    void OpenApplicationSettings();
    static void p(std::string_view line);

private:
    enum class AutoClose { Idle, InSettings, Returned };

    void OnStart() override { SetUpScreen(); }
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override { lastSceneName.clear(); }

    void SetUpScreen();
    void ShowLayout() const;
    void PushConfig();
    // Takes the step that follows `from`, if that is where it stands.
    void AdvanceAutoClose(AutoClose from);

    static inline std::string lastSceneName;
    TrackingUiType uiType = TrackingUiType::Popup22;
    AutoClose autoCloseState = AutoClose::Idle;
};
