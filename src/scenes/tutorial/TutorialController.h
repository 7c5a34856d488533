// Leads a new player through the first day. It keeps the step, chooses the first scene after each load and
// tells the rest of the game how far along the player is; what each step shows is in the TutorialScripts.
#pragma once

#include <memory>

#include "data/Tutorial.h"
#include "platform/scene/Component.h"

class GameMaster;
class TutorialScript;

class TutorialController : public Component {
public:
    TutorialController();
    ~TutorialController() override;

    // At every load: reads the stored step and chooses the scene in which the loading ends.
    void SetUpTutorial();
    // The garden, the house and the shop call these two when they start, and in each frame.
    void StartTutorial(GameMaster& master);
    void UpdateTutorial();
    // Sets the current step up in the current scene.
    void CallTutorial();

    // A step that is not saved starts over from the one before at the next load.
    void StepTutorial(bool save);
    void InHomeTutorial(bool save) { StepTutorial(save); }
    void FinishTutorial();

    bool TutorialComplete() const { return tutorialStep == Tutorial::Step::Complete; }
    // Time passes between loads.
    bool ClockOk() const { return tutorialStep > Tutorial::Step::e1_MI_ReStart; }
    // Music may play.
    bool BGMOk() const { return tutorialStep > Tutorial::Step::a2_MO_GoHome; }
    // The season's music and backgrounds may be used.
    bool BGM_EvtOK() const { return tutorialStep > Tutorial::Step::e0_MI_OpenBag; }

    Tutorial::Step tutorialStep = Tutorial::Step::NONE;

private:
    bool Running() const;

    // The script is good for as long as its scene's master lives.
    Ref<GameMaster> Master;
    std::unique_ptr<TutorialScript> script;
};
