// Plays an .anm file at 15 steps a second, by switching one child object per placed sprite on and off.
// Whatever is asked for that the file does not have leaves the picture as it is.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "scenes/animation/AnmData.h"

class AnmAnimation : public Component {
public:
    static SceneObject& CreateSceneObject(std::string name, std::string anmPath, std::string pngPath);

    void SetAction(int actionId, int frameTime = 0);
    // The time after wrapping, or -1 without an action.
    int SetActionTime(int frameTime);
    void SetSequence(int seqId);
    void SetFrame(int frameId);
    void SetSprite(int spriteId);
    void DeactivateSprites();
    void Deactivate();

    // False when there is no such file. A damaged one counts as loaded, and shows nothing.
    bool LoadAnm(const std::string& anmPath);
    void UpdateAnmData();

    std::string pngName, anmName;
    bool isPlaying = false;

private:
    static constexpr float fpsClock = 1.f / 15;

    void OnUpdate() override;
    void Advance();
    void Build();

    std::string loadedAnmName;
    int currentAction = -1, currentActionTime = -1, currentSequence = -1;
    AnmData anmData;
    std::vector<Ref<SceneObject>> renderers;
    float fpsTime = 0;
};

// The place of an animation in a scene. Its sheet has the same path as its file.
class AnmAnimationObj : public Component {
public:
    static void Describe(Description<AnmAnimationObj>& d);

    // Shows the object and starts the animation, in place of one that was playing.
    void SetUpAniAnimation();
    void SetUpAniAnimation(std::string name);

    std::string aniName = "AniAnimation/";
    int act = 0;

private:
    Ref<SceneObject> aniObj;
};
