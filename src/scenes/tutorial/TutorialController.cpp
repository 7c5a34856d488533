#include "scenes/tutorial/TutorialController.h"

#include "data/SuperGameMaster.h"
#include "scenes/masters/GameMaster.h"
#include "scenes/tutorial/TutorialScript.h"

using Tutorial::Step;

namespace {

Scenes SceneOf(Step step) {
    switch (step) {
        case Step::b0_MI_GoOut:
        case Step::e0_MI_OpenBag: return Scenes::MainIn;
        case Step::d0_SH_BuyStandby:
        case Step::d1_SH_BuyItem:
        case Step::d2_SH_GoHome: return Scenes::Shop;
        default: return Scenes::MainOut;
    }
}

}  // namespace

TutorialController::TutorialController() = default;
TutorialController::~TutorialController() = default;

void TutorialController::SetUpTutorial() {
    // This load is the restart that the step was waiting for.
    if (SuperGameMaster::GetTutorialStep() == Step::e1_MI_ReStart)
        SuperGameMaster::SetTutorialStep(Step::f0_MO_Standby);
    tutorialStep = SuperGameMaster::GetTutorialStep();
    if (!TutorialComplete()) SuperGameMaster::SetStartScene(SceneOf(tutorialStep));
}

void TutorialController::StartTutorial(GameMaster& master) {
    Master = &master;
    CallTutorial();
}

void TutorialController::UpdateTutorial() {
    if (Master && script && !TutorialComplete()) script->Update(tutorialStep);
}

void TutorialController::CallTutorial() {
    if (Master && script && !TutorialComplete()) script->SetUp(tutorialStep);
}

void TutorialController::StepTutorial(bool save) {
    tutorialStep = static_cast<Step>(static_cast<int>(tutorialStep) + 1);
    if (save) {
        SuperGameMaster::SetTutorialStep(tutorialStep);
        SuperGameMaster::SaveData();
    }
    CallTutorial();
}
