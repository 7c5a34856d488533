#include "scenes/tutorial/TutorialScript.h"

#include "data/SuperGameMaster.h"
#include "platform/ui/Button.h"
#include "scenes/masters/GameMaster.h"
#include "scenes/tutorial/TutorialController.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/HelpPanel.h"

TutorialScript::TutorialScript(GameMaster& master) : screens(*master.UIMaster) {}

void TutorialScript::Begin(Tutorial::Step step) {
    if (step <= Tutorial::Step::e1_MI_ReStart) {
        screens.Veil(Color::Clear());
        screens.BackFunc_Stop(true);
    }
    seTime = {};
    SetUp(step);
}

void TutorialScript::RunFrame(Tutorial::Step step) {
    seTime.Tick();
    Update(step);
}

void TutorialScript::Say(const std::vector<std::string>& pages, Action then) {
    HelpPanel& help = *screens.HelpUI;
    const Action next = [&help] { help.ActionStock_Next(); };
    for (const std::string& page : pages) {
        help.ActionStock_New(page);
        help.ActionStock_Add([&help] { help.ClosePanel(); });
        help.ActionStock_Add(&page == &pages.back() ? then : next);
    }
    next();
}

void TutorialScript::EndPause() {
    HelpPanel& help = *screens.HelpUI;
    if (!help.IsOpen() || !help.IsBlank()) return;
    help.ClosePanel();
    help.ActionStock_Next();
}

bool TutorialScript::HelpIsOpen() const {
    return screens.HelpUI->IsOpen();
}

bool TutorialScript::DialogIsOpen() const {
    return screens.ConfilmUI->IsOpen();
}

void TutorialScript::LeadOnBy(Button& button, SceneObject& cursor) {
    screens.blockUI(false);
    cursor.SetParent(&button.Object());
    cursor.SetActive(true);
    button.onClick.Add([] { NextStep(true); });
}

void TutorialScript::NextStep(bool save) {
    SuperGameMaster::tutorial->StepTutorial(save);
}
