/*
 * Runs the bag and the desk as two BagPanels on one screen. Opening loads both panels from the
 * saved lists, and closing writes them back, plans the trip, saves the game and refreshes the icon
 * for a missing lunch. With the frog at home the player can move between bag and desk by flick or
 * button; while it is away the screen starts at the desk and flicks are not followed.
 */
#include "screens/packing/BagDeskPanels.h"

#include "data/SuperGameMaster.h"
#include "data/master/Text.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "platform/motion/Animator.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "scenes/audio/Sound.h"
#include "scenes/tutorial/TutorialController.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/HelpPanel.h"
#include "screens/common/LangImageModule.h"
#include "screens/items/ItemScrollView.h"
#include "screens/packing/BagPanel.h"
#include "travel/TravelSimulator.h"

namespace {

using Game = SuperGameMaster;

// Lunch counts in the first bag slot and the first two desk slots; things elsewhere do not matter.
// An empty bag with something in desk slot 1 still gives true. It reads the saved lists, not the
// panels' working copies, and at() throws if a list is shorter than these slots.
bool LunchPacked() {
    const std::vector<int> bag = Game::GetBagList();
    const std::vector<int> desk = Game::GetDeskList();
    return bag.at(0) != BagPanel::EmptySlot || desk.at(0) != BagPanel::EmptySlot ||
           desk.at(1) != BagPanel::EmptySlot;
}

}  // namespace

void BagDeskPanels::Describe(Description<BagDeskPanels>& d) {
    d.Field("BagPanelUI", &BagDeskPanels::BagPanelUI);
    d.Field("DeskPanelUI", &BagDeskPanels::DeskPanelUI);
    d.Field("EmptyIcon", &BagDeskPanels::EmptyIcon);
    d.Field("BagOpenUI", &BagDeskPanels::BagOpenUI);
    d.Operation("OpenPanels", &BagDeskPanels::OpenPanels);
    d.Operation("OpenPanels_bubble", &BagDeskPanels::OpenPanels_bubble);
    d.Operation("ClosePanels", &BagDeskPanels::ClosePanels);
    d.Operation("ChangeDesk", &BagDeskPanels::ChangeDesk);
    d.Operation("ChangeBag", &BagDeskPanels::ChangeBag);
}

void BagDeskPanels::Init() {
    // This button lies outside the screen, so the panels' own sprite setup does not reach it.
    LangImageModule::SetSpritesIn(BagOpenUI->Object());
    // Taking the drags keeps a flick that begins and ends on one slot from tapping it too.
    Object().GetOrAdd<PointerEvents>().onDrag.Add([](const PointerEvent&) {});
}

void BagDeskPanels::OpenPanels() {
    SetActive(true);
    BagPanelUI->Enable();
    DeskPanelUI->Enable();
    UI().Veil();
    Flicks().FlickInit();
    // With the frog away there is no bag to pack, so the screen goes straight to the desk, and the
    // desk's help may be due at once.
    if (!Game::GetHome()) {
        Object().Get<Animator>().SetTrigger("StartDeskTrigger");
        CheckDeskHelp();
    }
    PlaySound("SE_Popup");
    BackFunc();
}

void BagDeskPanels::OpenPanels_bubble() {
    // A clear veil blocks the scene without darkening it during the message; OpenPanels then puts
    // up the usual one.
    UI().Veil(Color::Clear());
    Dialog().Tell(Text(Lang::TextDB::BagDeskPanels_OpenPanels_bubble_Push), [this] { OpenPanels(); });
}

// The argument is ignored. Both panels must write their lists before the trip is planned from
// them.
void BagDeskPanels::ClosePanels(bool) {
    BagPanelUI->SaveBagList();
    DeskPanelUI->SaveBagList();
    // Planned before the save, so that the file never holds this packing with the trip of the one before.
    TravelSimulator::StandByTravel();
    UI().OnSave();
    // Has to follow the two SaveBagList calls, since LunchPacked reads the saved lists and would
    // otherwise judge the packing before this one.
    CheckEmpty();
    CloseOverScene();
}

void BagDeskPanels::CloseCheck() {
    // A resume does not always reload, and must not find the list of a screen that is gone.
    if (ItemScrollView& list = *BagPanelUI->ItemView; list.IsOpen())
        list.CloseScrollView(ItemScrollView::Cancelled);
    ClosePanels(false);
}

void BagDeskPanels::PanelUpDate() {
    // No flicks while the frog is away, which keeps the screen on the desk.
    if (Game::GetHome()) Flicks().FlickUpdate();
}

void BagDeskPanels::BackFunc() {
    UI().BackFunc_Replace([this] { ClosePanels(false); });
}

void BagDeskPanels::ChangeDesk() {
    Object().Get<Animator>().SetTrigger("DeskTrigger");
    PlaySound("SE_Cursor");
    CheckDeskHelp();
}

void BagDeskPanels::ChangeBag() {
    Object().Get<Animator>().SetTrigger("BagTrigger");
    PlaySound("SE_Cursor");
}

void BagDeskPanels::CheckDeskHelp() {
    // The flag is set as the help is shown, so the text appears once, whether the desk was reached
    // through OpenPanels or ChangeDesk. Flicks are held off while it is up.
    if (Game::GetFirstFlag(Tutorial::Flag::FIRST_SHOW_DESK)) return;
    Game::SetFirstFlag(Tutorial::Flag::FIRST_SHOW_DESK);
    Help().Explain(Text(Lang::TextDB::BagDeskPanels_CheckDeskHelp_FIRST_SHOW_DESK__1, Game::GetFrogName()),
                   Flicks().StopUntil());
}

void BagDeskPanels::CheckEmpty() {
    // A drifting frog is not counted as travelling: away with drift set and no lunch packed, the
    // icon does show once the tutorial is complete.
    const bool travelling = !Game::GetHome() && !Game::GetDrift();
    EmptyIcon->SetActive(Game::tutorial->TutorialComplete() && !LunchPacked() && !travelling);
}

void BagDeskPanels::BtnDisabled(bool flag) {
    BagOpenUI->interactable = !flag;
}

// Returns a copy, bag first. With a bag of 4 slots, desk slot 0 would be at index 4.
std::vector<int> BagDeskPanels::Get_tmpListAll() const {
    std::vector<int> all = BagPanelUI->tmpBagList;
    all.insert(all.end(), DeskPanelUI->tmpBagList.begin(), DeskPanelUI->tmpBagList.end());
    return all;
}

FlickCheaker& BagDeskPanels::Flicks() const {
    return Object().Get<FlickCheaker>();
}
