// What the game masters of all scenes that a player visits have in common: they fade in, fade out before a
// change, plan the frog's return notification when the game is left, and reload when it is resumed so that
// the time away is applied.
#pragma once

#include <string>

#include "scenes/masters/GameMaster.h"

class PlaySceneMaster : public GameMaster {
public:
    static constexpr float FadeSeconds = 0.25f;

    // The first request wins.
    void ChangeSceneCall(Scenes scene) override;

    // A resume within the next seconds of play does not reload. For a screen that opens another application.
    void SetReloadTimer(float setTime);
    // No resume reloads while this is set. For a purchase or a claim in progress.
    void SetStopReload(bool flag) { StopReload = flag; }
    // False when the write failed.
    bool SaveAndStopReload(bool ReLoadFlag);

    // The fade-out is running.
    bool sceneTransition = false;

protected:
    void Master_Start() override;
    void Master_Update() override;
    void Master_OnPouse() override;
    void Master_OnResume() override;
    void Master_ApplicationQuit() override { Master_OnPouse(); }

    // The two halves of Master_OnResume, for a scene that has something to do between them.
    bool InReloadGrace() const;
    void ReloadUnlessStopped();

private:
    const std::string& ClassName() const;

    Scenes setNextScene = Scenes::NONE;
    bool StopReload = false;
    bool takingInput = false;
    // In a float, a second less sixty frames leaves a crumb.
    double reloadTimer = 0;
};
