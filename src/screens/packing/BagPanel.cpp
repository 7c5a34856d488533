/*
 * Handles the slots of either the bag or the desk; DeskPanel tells which. Enable loads a working
 * list, tmpBagList, with one item id per slot button, and SaveBagList writes it back. A pressed
 * slot opens the item list, and the choice comes back through CloseBagScrollView1Result, which
 * changes the working list and redraws that slot. On the bag the action button switches the ready
 * state, and on the desk it empties the slots.
 */
#include "screens/packing/BagPanel.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "platform/core/Journal.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"
#include "scenes/tutorial/TutorialController.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/HelpPanel.h"
#include "screens/common/LangImageModule.h"
#include "screens/items/ItemScrollView.h"
#include "screens/packing/BagDeskPanels.h"

namespace {

using Game = SuperGameMaster;

Color Shade(bool dimmed) {
    return Color::Grey(dimmed ? 0.7f : 1);
}

}  // namespace

void BagPanel::Describe(Description<BagPanel>& d) {
    d.Field("BagButton", &BagPanel::BagButton);
    d.Field("ItemView", &BagPanel::ItemView);
    d.Field("DefaultSplite", &BagPanel::DefaultSplite);
    d.Field("ChangeButton", &BagPanel::ChangeButton);
    d.Field("ActionBtn", &BagPanel::ActionBtn);
    d.Field("CloseBtn", &BagPanel::CloseBtn);
    d.Field("DeskPanel", &BagPanel::DeskPanel);
    d.Field("BagCompleteCursor", &BagPanel::BagCompleteCursor);
    d.Operation("PushComplete", &BagPanel::PushComplete);
    d.Operation("PushReset", &BagPanel::PushReset);
}

void BagPanel::Enable() {
    // The bag's sprites are skipped while the frog is away, when the screen opens at the desk.
    if (DeskPanel || Game::GetHome()) LangImageModule::SetSpritesIn(Object());
    // The virtual lists are the packing as the player left it, before the frog filled the bag from the desk.
    tmpBagList = DeskPanel ? Game::GetDeskList_virtual() : Game::GetBagList_virtual();
    // The working list needs one entry per button, since ShowSlot reads it with at(). A virtual
    // list of another length, such as an empty one, is passed over for the actual list.
    if (tmpBagList.size() != BagButton.size())
        tmpBagList = DeskPanel ? Game::GetDeskList() : Game::GetBagList();
    SetPanelButton();
    if (DeskPanel)
        ResetBtnEnableCheck();
    else
        ChangeBtnEnable(Game::GetStandby());
    // Decided anew at each opening, as the frog may have left or the tutorial ended since the last
    // one.
    ActivateChangeButton();
}

// Writes the same packing to the actual and the virtual list, so the two agree until the frog
// moves things itself.
void BagPanel::SaveBagList() {
    if (DeskPanel) {
        Game::SaveDeskList(tmpBagList);
        Game::SaveDeskList_virtual(tmpBagList);
    } else {
        Game::SaveBagList(tmpBagList);
        Game::SaveBagList_virtual(tmpBagList);
    }
}

void BagPanel::SetPanelButton() {
    for (int i = 0; i < std::ssize(BagButton); ++i) ShowSlot(i);
}

void BagPanel::ShowSlot(int index) {
    // An id that is not in ItemDB is logged and drawn as an empty slot, but it stays in tmpBagList
    // and is saved again with the rest.
    const int itemId = tmpBagList.at(index);
    const ItemDataFormat* item = Game::sDataBase->ItemDB.Find(itemId);
    if (!item && itemId != EmptySlot)
        Journal::Info("[BagPanel] かばんに不明なアイテムがセットされています itemId：{}", itemId);
    BagButton[index]->CngItemImage(item ? item->img : DefaultSplite);
    BagButton[index]->CngItemName(item ? item->name : "");
}

void BagPanel::OpenBagScrollView(Item::Type itemType, int btnId) {
    // Two slots can be tapped before the list covers them. The second tap stops here, before it
    // changes any button or flick state.
    if (ItemView->IsOpen()) {
        Journal::Warning(
            "[BagPanel] ２回以上アイテムリストを同時に開こうとしたため、キャンセルされました： type = {} / "
            "id = {}",
            itemType, btnId);
        return;
    }
    // The change button and flicks stay off while the list is open; CloseBagScrollView1Result
    // turns them on again.
    DeactivateChangeButton();
    DisableChangeAction();
    ItemView->OpenScrollView(Object(), ItemScrollView::Mode::Equip, btnId, itemType);
}

void BagPanel::CloseBagScrollView1Result(Item::Type itemType, int btnId, int itemId) {
    // Done before the early returns, or closing the list without a choice would leave the player
    // unable to change panels.
    ActivateChangeButton();
    EnableChangeAction();
    if (itemType == Item::Type::NONE) return;
    // The type carries the outcome: NONE leaves the slot alone, _ElmMax empties it, and another
    // type puts in itemId if ItemDB knows it.
    const bool takenOut = itemType == Item::Type::_ElmMax;
    if (!takenOut && !Game::sDataBase->ItemDB.Find(itemId)) return;

    tmpBagList.at(btnId) = takenOut ? EmptySlot : itemId;
    ShowSlot(btnId);
    // The change may have filled the first slot or emptied the last, which decides whether a reset
    // makes sense.
    if (DeskPanel) ResetBtnEnableCheck();
}

std::vector<int> BagPanel::Get_tmpItemListAll() const {
    return Packing().Get_tmpListAll();
}

// A press while ready takes the readiness back, whatever is packed. Otherwise slot 0 of the
// working list must hold a lunch. If ClockOk() is true the screen stays open; if it is false the
// press also needs the cursor to be live, and then closes the screen.
void BagPanel::PushComplete() {
    if (Game::GetStandby()) return SetStandby(false);

    const bool lunchPacked = tmpBagList.at(0) != EmptySlot;
    if (Game::tutorial->ClockOk()) {
        if (lunchPacked) return SetStandby(true);
        Dialog().Tell(Text(Lang::TextDB::BagPanel_PushComplete_NoLunchBox), Packing().Flicks().StopUntil());
    } else if (lunchPacked && BagCompleteCursor->Live()) {
        // Closing saves the bag and plans the trip before the ready state is set.
        Packing().ClosePanels(false);
        SetStandby(true);
    } else {
        Help().Explain(Text(Lang::TextDB::Tutorial_e0_MI_OpenBag));
    }
}

void BagPanel::SetStandby(bool standby) {
    Game::SetStandby(standby);
    PlaySound(standby ? "SE_Enter" : "SE_Cancel");
    ChangeBtnEnable(standby);
}

// Locks the slots while the frog is ready, so the packing cannot change under it. The action
// button is only greyed and still takes the press that undoes this.
void BagPanel::ChangeBtnEnable(bool isStandby) {
    for (const auto& slot : BagButton) slot->SetLocked(isStandby);
    ActionBtn->Object().Get<Image>().color = Shade(isStandby);
}

void BagPanel::PushReset() {
    FlickCheaker& flicks = Packing().Flicks();
    // Both answers go through StopUntil, so flicks resume whether the player agrees or refuses.
    Dialog().Ask(Text(Lang::TextDB::BagPanel_PushReset_DeskReset), flicks.StopUntil([this] { DeskReset(); }),
                 flicks.StopUntil());
}

void BagPanel::DeskReset() {
    // Empties the working list alone; the saved desk follows when the screen closes.
    std::ranges::fill(tmpBagList, EmptySlot);
    SetPanelButton();
    ResetBtnEnableCheck();
}

void BagPanel::ResetBtnEnableCheck() {
    ActionBtn->interactable = std::ranges::any_of(tmpBagList, [](int id) { return id != EmptySlot; });
}

void BagPanel::ActivateChangeButton() {
    // Hidden until the tutorial is complete, and while the frog is away and only the desk is in
    // use.
    ChangeButton->SetActive(Game::tutorial->TutorialComplete() && Game::GetHome());
}

void BagPanel::DeactivateChangeButton() {
    ChangeButton->SetActive(false);
}

void BagPanel::EnableChangeAction() {
    // Enabled is separate from active: the button can be enabled here and still stay hidden by
    // ActivateChangeButton.
    ChangeButton->SetEnabled(true);
    Packing().Flicks().stopFlick(false);
}

void BagPanel::DisableChangeAction() {
    ChangeButton->SetEnabled(false);
    Packing().Flicks().stopFlick(true);
}

BagDeskPanels& BagPanel::Packing() const {
    return Object().GetInParents<BagDeskPanels>();
}

void BagPanelButton::Describe(Description<BagPanelButton>& d) {
    d.Field("ItemImage", &BagPanelButton::ItemImage);
    d.Field("ItemName", &BagPanelButton::ItemName);
    d.Field("itemType", &BagPanelButton::itemType);
    d.Field("btnId", &BagPanelButton::btnId);
    d.Operation("PushPanelButton", &BagPanelButton::PushPanelButton);
}

void BagPanelButton::PushPanelButton() {
    // Finds its panel through its parents, so the same button works for bag and desk. The btnId
    // must be this slot's index in tmpBagList, because the chosen item is stored under it.
    Object().GetInParents<BagPanel>().OpenBagScrollView(itemType, btnId);
}

void BagPanelButton::CngItemImage(const Sprite& itemImg) {
    ItemImage->sprite = itemImg;
}

// The desk's slots are too small for a name.
void BagPanelButton::CngItemName(const std::string& itemStr) {
    if (ItemName) ItemName->text = itemStr;
}

void BagPanelButton::SetLocked(bool locked) {
    // Slot and item picture are dimmed together.
    Object().Get<Image>().color = ItemImage->color = Shade(locked);
    Object().Get<Button>().SetEnabled(!locked);
}
