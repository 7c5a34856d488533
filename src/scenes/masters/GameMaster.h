// The one master of a scene that hears the platform. It turns each event into a chain of hooks on itself, the
// UIMaster and the ObjectMaster, saves when a save is pending, and carries out scene changes.
#pragma once

#include "data/Scenes.h"
#include "platform/scene/Component.h"

class ObjectMaster;
class UIMaster;

class GameMaster : public Component {
public:
    static void Describe(Description<GameMaster>& d);

    // Asks for a change, which the scene may put off until it has faded out.
    virtual void ChangeSceneCall(Scenes scene) { ChangeSceneUpdate(scene); }
    // Changes at the end of this frame's update.
    void ChangeSceneUpdate(Scenes scene);
    // Changes now.
    void ChangeScene(Scenes scene);
    void StartThisScene(Scenes scene);
    bool IsChangingScene() const { return nowSceneChanging; }

    // Saves now, and once more at the next pause, quit or scene change. False when the write failed.
    bool OnSave();
    void NotSave() { onSave = false; }

    Ref<::UIMaster> UIMaster;
    Ref<::ObjectMaster> ObjectMaster;

protected:
    // Each comes before the other masters' hooks, and its _After behind them.
    virtual void Master_Awake() {}
    virtual void Master_Awake_After() {}
    virtual void Master_Start() {}
    virtual void Master_Start_After() {}
    virtual void Master_Update() {}
    virtual void Master_Update_After() {}
    virtual void Master_FixedUpdate() {}
    virtual void Master_FixedUpdate_After() {}
    virtual void Master_Disable() {}
    virtual void Master_Disable_After() {}
    virtual void Master_OnPouse() {}
    virtual void Master_OnPouse_After() {}
    virtual void Master_OnResume() {}
    virtual void Master_OnResume_After() {}
    virtual void Master_ApplicationQuit() {}
    virtual void Master_ApplicationQuit_After() {}

    // The next scene has been handed over, and no other can be asked for.
    bool nowSceneChanging = false;

private:
    void OnCreate() final;
    void OnStart() final;
    void OnUpdate() final;
    void OnFixedUpdate() final;
    void OnPause(bool paused) final;
    void OnQuit() final;
    // Ahead of the dialogs, so that a back key that closes one does not reach the screen behind it as well.
    int UpdateOrder() const final { return -1; }

    void Disable();
    void OnPouse();
    void OnResume();
    void ApplicationQuit();
    void SaveIfPending();

    Scenes nextScene = Scenes::NONE;
    bool callSceneChange = false;
    bool onSave = false;
};
