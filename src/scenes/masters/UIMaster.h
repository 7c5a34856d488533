// The master of a scene's screens, which all lie below its object. It owns the block layer between the scene
// and an open screen, the fade layer on top, the freezing of the world, and what the back key does.
#pragma once

#include <optional>
#include <string>

#include "data/Scenes.h"
#include "platform/scene/Component.h"

class ConfilmPanel;
class GameMaster;
class HelpPanel;
class Image;
class PlaySceneMaster;

class UIMaster : public Component {
public:
    // What dims the scene behind an open screen.
    static constexpr Color VeilColor = Color::Black().WithAlpha(0.3f);

    static void Describe(Description<UIMaster>& d);

    // Opening a screen: freezes the world and blocks the scene, dimmed unless the colour says otherwise.
    void Veil(Color color = VeilColor);
    // Closing it again.
    void Unveil();
    // Leaving the scene: asks for the change, freezes everything and plays the sound of that key.
    void Leave(Scenes scene, const std::string& sound);

    // These act from the next frame on.
    void freezeObject(bool flag) { freezeObject(flag, flag); }
    void freezeObject(bool isUpDate, bool isFixUpdate) { pendingFreeze = {isUpDate, isFixUpdate}; }
    // The interface and the world, at once.
    void freezeAll(bool freeze, bool exclude_ObjFixUpdate = false);
    bool ObjectFreeze_Update() const { return objectFreeze.update; }

    void blockUI(bool block);
    void blockUI(bool block, Color color);
    bool Check_blockUI() const { return isBlockUI; }
    // While on, a flick over the dimmed scene is no tap on the block layer, and so not the back key.
    void blockUI_IgnoreDrags(bool ignore);
    // While the interface is frozen, the fade layer takes every tap.
    void freezeUI(bool freeze);
    void freezeUI(bool freeze, Color color);
    void stopUpDate_UI(bool stop) { isUI_Update = stop; }

    void setFadeIn(float time);
    void setFadeOut(float time);
    bool checkFadeComplete() const;

    void changeScene(Scenes scene);
    // False when the write failed.
    bool OnSave();
    PlaySceneMaster& SceneMaster() const;

    // Gives the back key the scene's own action again.
    void BackFunc();
    // Gives it this action alone.
    void BackFunc_Replace(Action action);
    void BackFunc_Set(Action action) { backActions.Add(std::move(action)); }
    void BackFunc_Reset() { backActions.Clear(); }
    void BackFunc_Stop(bool flag) { stopBackChk = flag; }
    bool BackFunc_GetStopFlag() const { return stopBackChk; }
    void BackFunc_Call();
    void BackUpdate();

    // The game master's way in.
    void UI_AwakeLoop() { UI_Awake(); }
    void UI_StartLoop() { UI_Start(); }
    void UI_UpdateLoop();
    void UI_FixedUpdateLoop();
    void UI_OnDisableLoop() { UI_OnDisable(); }
    void UI_OnPouseLoop() { UI_OnPouse(); }
    void UI_OnResumeLoop() { UI_OnResume(); }
    void UI_ApplicationQuitLoop() { UI_ApplicationQuit(); }

    Ref<::GameMaster> GameMaster;
    Ref<ConfilmPanel> ConfilmUI;
    Ref<HelpPanel> HelpUI;

protected:
    // What the back key does while no screen is open.
    virtual void SceneBack() {}

    // Sizes the interface to the screen.
    virtual void UI_Awake();
    virtual void UI_Start() {}
    virtual void UI_Update() {}
    virtual void UI_FixedUpdate() {}
    virtual void UI_OnDisable() {}
    virtual void UI_OnPouse() {}
    virtual void UI_OnResume() {}
    virtual void UI_ApplicationQuit() {}

private:
    struct Freeze {
        bool update = false;
        bool fixedUpdate = false;
    };

    Ref<Image> BlockUI;
    Ref<Image> FadeUI;
    Freeze objectFreeze;
    std::optional<Freeze> pendingFreeze;
    bool isBlockUI = false;
    // The loop is stopped: no back key and no updates.
    bool isUI_Update = false;
    Event<> backActions;
    bool stopBackChk = false;
};
