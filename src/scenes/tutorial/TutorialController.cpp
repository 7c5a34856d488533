#include "scenes/tutorial/TutorialController.h"

#include "data/SuperGameMaster.h"
#include "scenes/garden/CharaTable.h"
#include "scenes/garden/GardenObjects.h"
#include "scenes/garden/ObjectMaster_MainOut.h"
#include "scenes/masters/GameMaster.h"
#include "scenes/tutorial/TutorialScript.h"
#include "travel/FirstTrip.h"
#include "travel/Mailbox.h"

using Tutorial::Step;

namespace {

Step StepAfterLoad(Step stored) {
    // This load is the restart that the step was waiting for.
    if (stored == Step::e1_MI_ReStart) return Step::f0_MO_Standby;
    // A file may hold a number that is no step, and from which nothing would lead on.
    if (stored < Step::NONE) return Step::NONE;
    return stored >= Step::_StepMax ? Step::Complete : stored;
}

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

std::unique_ptr<TutorialScript> ScriptFor(GameMaster& master) {
    switch (SuperGameMaster::NowScene) {
        case Scenes::MainOut: return TutorialScript::ForGarden(master);
        case Scenes::MainIn: return TutorialScript::ForHouse(master);
        case Scenes::Shop: return TutorialScript::ForShop(master);
        default: return nullptr;
    }
}

}  // namespace

TutorialController::TutorialController() = default;
TutorialController::~TutorialController() = default;

void TutorialController::SetUpTutorial() {
    tutorialStep = StepAfterLoad(SuperGameMaster::GetTutorialStep());
    SuperGameMaster::SetTutorialStep(tutorialStep);
    if (!TutorialComplete()) SuperGameMaster::SetStartScene(SceneOf(tutorialStep));
}

void TutorialController::StartTutorial(GameMaster& master) {
    Master = &master;
    script = TutorialComplete() ? nullptr : ScriptFor(master);
    CallTutorial();
}

void TutorialController::UpdateTutorial() {
    if (Running()) script->RunFrame(tutorialStep);
}

void TutorialController::CallTutorial() {
    if (Running()) script->Begin(tutorialStep);
}

bool TutorialController::Running() const {
    return Master && script && !TutorialComplete();
}

void TutorialController::StepTutorial(bool save) {
    tutorialStep = static_cast<Step>(static_cast<int>(tutorialStep) + 1);
    if (save) {
        SuperGameMaster::SetTutorialStep(tutorialStep);
        SuperGameMaster::SaveData();
    }
    CallTutorial();
}

void TutorialController::FinishTutorial() {
    tutorialStep = Step::Complete;
    SuperGameMaster::SetTutorialStep(tutorialStep);
    Mailbox::PostWelcome();
    auto& garden = Master->ObjectMaster->Object().Get<ObjectMaster_MainOut>();
    garden.Post->DispNew(true);
    garden.Table->CheckFriendCreate();
    FirstTrip::StartClock();
    SuperGameMaster::SaveData();
}
