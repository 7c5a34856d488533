/*
 * Lists the held items, shows one kind at a time and returns the choice to whoever opened the
 * window. Opening stores the caller, the mode and the slot's or friend's id, builds the entries,
 * sets the tabs and takes over the back action. A tap on an entry or the back action ends in
 * CloseScrollView, which removes the entries, hides the window and answers according to the mode.
 * Listing and closing both read the stored caller and mode, so these have to be set before the
 * window opens.
 */
#include "screens/items/ItemScrollView.h"

#include <algorithm>
#include <glm/common.hpp>

#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "platform/core/Journal.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "scenes/audio/Sound.h"
#include "scenes/garden/CharaTable.h"
#include "screens/common/LangImageModule.h"
#include "screens/items/ItemButton.h"
#include "screens/packing/BagDeskPanels.h"
#include "screens/packing/BagPanel.h"
#include "travel/LocalEventManager.h"

namespace {

using Game = SuperGameMaster;

constexpr Color Dimmed = Color::Grey(0.7f);

// A seasonal item's description also says whether its season still runs.
std::string InfoOf(const ItemDataFormat& item) {
    if (std::ranges::count(item.effectElm, Item::EffectElm::A_PROMO) == 0) return item.info;
    const LocalEventManager& season = *Game::localEventManager;
    // An item from another package than the current event's counts as expired; one from the
    // current event gets the event's last day appended.
    if (Define::PackageOf(item.id) != season.GetEventID())
        return item.info + "\n" + Text(Lang::TextDB::ItemScrollView_CreateButton_ItemExpired);
    const DateTime::Fields last = season.GetLastEventTime().Split();
    return item.info + "\n" +
           Text(Lang::TextDB::ItemScrollView_CreateButton_ItemButtonInfo__3, last.year, last.month, last.day);
}

Lang::TextDB NothingToList(Item::Type type) {
    switch (type) {
        case Item::Type::LunchBox: return Lang::TextDB::ItemScrollView_Empty_LunchBox;
        case Item::Type::Amulet: return Lang::TextDB::ItemScrollView_Empty_Amulet;
        case Item::Type::Tool: return Lang::TextDB::ItemScrollView_Empty_Tool;
        default: return Lang::TextDB::ItemScrollView_Empty_Specialty;
    }
}

Routine TrimInNextFrame(Ref<ScrollView> list) {
    co_await NextFrame();
    // The list may be gone after the wait, so the reference is tested first. A position of 1.2
    // becomes 1, -0.1 becomes 0, and anything between 0 and 1 stays.
    if (list) list->SetNormalizedPosition(glm::clamp(list->NormalizedPosition(), 0.f, 1.f));
}

}  // namespace

void ItemScrollView::Describe(Description<ItemScrollView>& d) {
    d.Field("btnPref", &ItemScrollView::btnPref);
    d.Field("scrollView", &ItemScrollView::scrollView);
    d.Field("contentsList", &ItemScrollView::contentsList);
    d.Field("spe_btnPref", &ItemScrollView::spe_btnPref);
    d.Field("spe_ScrollView", &ItemScrollView::spe_ScrollView);
    d.Field("spe_contentsList", &ItemScrollView::spe_contentsList);
    d.Field("TabButtons", &ItemScrollView::TabButtons);
    d.Field("NonItemText", &ItemScrollView::NonItemText);
    d.Operation("CloseScrollView", &ItemScrollView::CloseScrollView);
    d.Operation("MaskItemType", static_cast<void (ItemScrollView::*)(int)>(&ItemScrollView::MaskItemType));
}

void ItemScrollView::OnEnable() {
    TrimScrollRectPosition(scrollView);
    TrimSpecialScrollViewPosition();
}

void ItemScrollView::TrimScrollRectPosition(ScrollView* sr) {
    StartRoutine(TrimInNextFrame(sr));
}

void ItemScrollView::OpenScrollView(SceneObject& callObj, Mode mode, std::optional<int> id,
                                    std::optional<Item::Type> itemType) {
    CallObj = &callObj;
    listMode = mode;
    setId = id.value_or(setId);
    setItemType = itemType.value_or(setItemType);
    OpenScrollView();
}

void ItemScrollView::OpenScrollView() {
    // exchange returns the old flag while setting it, so the language's sprites are put in on the
    // first opening only.
    if (!std::exchange(isLangOK, true)) LangImageModule::SetSpritesIn(Object());
    SetActive(true);
    switch (listMode) {
        case Mode::View:
            UI().Veil();
            // The entries have to exist before MaskItemType, which hides those of other kinds and
            // checks whether any are left to show.
            CreateButton();
            MaskItemType(Item::Type::LunchBox, false);
            PlaySound("SE_Popup");
            break;
        // Present fixes the kind to specialties, whatever was passed in, and then shares Equip's
        // steps. Equip skips the veil, and CloseScrollView leaves before Unveil in that mode, so
        // the two places must change together.
        case Mode::Present:
            UI().Veil();
            setItemType = Item::Type::Specialty;
            [[fallthrough]];
        case Mode::Equip:
            CreateButton(setItemType);
            MaskItemType(setItemType, true);
            PlaySound("SE_Cursor");
            break;
        case Mode::NONE: break;
    }
    BackFunc();
}

void ItemScrollView::CloseScrollView(int selectItemId) {
    // A second close, such as a tap followed by the back action, stops here, so the caller is not
    // answered twice.
    if (!IsOpen()) {
        Journal::Warning(
            "[BagPanel] 既に閉じられているアイテムリストを閉じようとしたため、キャンセルされました： "
            "selectItemId = {}",
            selectItemId);
        return;
    }
    DeleteButtonAll();
    SetActive(false);
    // Equip hands the back action to the packing screen inside AnswerSlot; the other modes give it
    // back to the UI below.
    if (listMode == Mode::Equip) return AnswerSlot(selectItemId);

    UI().Unveil();
    // The visitor's table is answered on a cancel too, and then receives -1 as the item.
    if (listMode == Mode::Present) CallObj->Get<CharaTable>().selectedItem(setId, selectItemId);
    if (listMode == Mode::View || selectItemId == Cancelled) PlaySound("SE_Cancel");
    UI().BackFunc();
}

void ItemScrollView::AnswerSlot(int selectItemId) {
    // The kind tells the panel what happened. With setItemType at Tool, an item's id gives Tool
    // and the enter sound, Cancelled gives NONE and TakeOut gives _ElmMax, both with the cancel
    // sound.
    const Item::Type answer = selectItemId == Cancelled ? Item::Type::NONE
                              : selectItemId == TakeOut ? Item::Type::_ElmMax
                                                        : setItemType;
    auto& panel = CallObj->Get<BagPanel>();
    panel.CloseBagScrollView1Result(answer, setId, selectItemId);
    PlaySound(answer == setItemType ? "SE_Enter" : "SE_Cancel");
    panel.Packing().BackFunc();
}

void ItemScrollView::BackFunc() {
    UI().BackFunc_Replace([this] { CloseScrollView(Cancelled); });
}

void ItemScrollView::CreateButton(Item::Type itemType) {
    // Entries are appended below, so a rebuild without this would list items twice.
    DeleteButtonAll();
    std::vector<const ItemDataFormat*> held;
    for (const ItemDataFormat& item : Game::sDataBase->ItemDB.data)
        if ((itemType == Item::Type::NONE || item.type == itemType) && Game::FindGetItem(item.id))
            held.push_back(&item);
    // Items of equal pri keep the order of the table, because the sort is stable.
    std::ranges::stable_sort(held, {}, &ItemDataFormat::pri);

    const std::vector<int> placed = PlacedItems();
    for (const ItemDataFormat* item : held) {
        // Specialties are left out when filling a slot, and everything else when choosing a
        // present. View matches neither value and lists both.
        const Mode unwanted = item->type == Item::Type::Specialty ? Mode::Equip : Mode::Present;
        if (listMode != unwanted) ListItem(*item, static_cast<int>(std::ranges::count(placed, item->id)));
    }
}

std::vector<int> ItemScrollView::PlacedItems() const {
    // While a slot is being filled, the panel's own working list says what is placed; otherwise
    // the bag and the desk of the record do.
    if (listMode == Mode::Equip) return CallObj->Get<BagPanel>().Get_tmpItemListAll();
    std::vector<int> placed = Game::GetBagList();
    std::ranges::copy(Game::GetDeskList(), std::back_inserter(placed));
    return placed;
}

void ItemScrollView::ListItem(const ItemDataFormat& item, int timesPlaced) {
    const bool equipping = listMode == Mode::Equip;
    const bool inThisSlot = equipping && CallObj->Get<BagPanel>().tmpBagList.at(setId) == item.id;
    // Units already placed are not available again: a stock of 3 with 2 placed leaves 1.
    const int available = SaturatingAdd(Game::FindItemStock(item.id), -timesPlaced);
    // A consumable with nothing left is skipped, except in the slot that holds it. With a stock of
    // 1 placed in this very slot, available is 0, yet the entry has to appear so that the item can
    // be taken out.
    if (item.spend && available < 1 && !inThisSlot) return;

    ItemButton& entry = AddEntry(item);
    // Items that are not used up show no number. The lower bound keeps a shortfall off the label:
    // 1 in stock and 2 placed would give -1 and is shown as 0.
    entry.CngStockNum(item.spend ? std::max(available, 0) : ItemButton::NoStock);
    auto& button = entry.Object().Get<Button>();
    button.SetEnabled(listMode != Mode::View);
    if (inThisSlot) {
        entry.Fade(Dimmed);
        entry.SetCheckImage(true);
        // Replaces the item's id, so a tap on the entry that is already in the slot answers
        // TakeOut and empties it.
        entry.setItemId(TakeOut, Item::Type::_ElmMax);
    } else if (equipping && !item.spend && timesPlaced > 0) {
        entry.Fade(Dimmed);
        // An item that is not used up can be placed once, so while it sits in another slot it is
        // listed but cannot be chosen.
        button.interactable = false;
    }
}

ItemButton& ItemScrollView::AddEntry(const ItemDataFormat& item) {
    const bool specialty = item.type == Item::Type::Specialty;
    auto& entry = specialty ? spe_btnPref.Instantiate<ItemButton>(spe_contentsList)
                            : btnPref.Instantiate<ItemButton>(contentsList);
    (specialty ? specialtyBtnList : normalBtnList).emplace_back(&entry);
    entry.setItemId(item.id, item.type);
    entry.CngImage(item.img);
    // A specialty's entry has no labels for these, and the setters write through the label without
    // testing it.
    if (!specialty) {
        entry.CngItemName(item.name);
        entry.CngItemInfo(InfoOf(item));
    }
    return entry;
}

void ItemScrollView::DeleteButtonAll() {
    normalBtnList.clear();
    specialtyBtnList.clear();
    contentsList->DestroyChildren();
    spe_contentsList->DestroyChildren();
}

void ItemScrollView::MaskItemType(int btnTypeId) {
    MaskItemType(static_cast<Item::Type>(btnTypeId), false);
    PlaySound("SE_Cursor");
}

void ItemScrollView::MaskItemType(Item::Type type, bool fixFlag) {
    // Set first, because ShowTabs and CheckEmpty read it. It is also the kind used by a later
    // opening that names none.
    setItemType = type;
    ShowTabs(fixFlag);
    // With fixed tabs CreateButton has listed this kind alone, so there is nothing to hide.
    // Filtering would even hide the entry of the occupied slot, whose type is _ElmMax.
    if (!fixFlag)
        for (const auto& entry : normalBtnList) entry->SetActive(entry->itemType == type);

    const bool specialties = type == Item::Type::Specialty;
    scrollView->SetActive(!specialties);
    spe_ScrollView->SetActive(specialties);
    (specialties ? spe_ScrollView : scrollView)->ScrollToTop();
    CheckEmpty();
}

// A tab looks chosen while its button is enabled and not interactable.
void ItemScrollView::ShowTabs(bool fixFlag) {
    for (int i = 0; i < std::ssize(TabButtons); ++i) {
        Button& tab = *TabButtons[i];
        const bool chosen = i == static_cast<int>(setItemType);
        const bool offered = chosen || !fixFlag;
        // Three states result: the chosen tab is enabled but cannot be pressed, the others can be
        // pressed while the tabs are free, and with fixed tabs the others are disabled and half
        // transparent.
        tab.interactable = !chosen && !fixFlag;
        tab.SetEnabled(offered);
        tab.Object().Get<Image>().color = Color::White().WithAlpha(offered ? 1 : 0.5f);
    }
}

void ItemScrollView::CheckEmpty() {
    // This count goes to the journal only; the notice below is decided from the entries
    // themselves.
    int activeObjects = 0;
    contentsList->Visit(Search::Active, [&activeObjects](SceneObject&) { ++activeObjects; });
    Journal::Info("Itemscrollview:{}", activeObjects);

    const auto& entries = setItemType == Item::Type::Specialty ? specialtyBtnList : normalBtnList;
    NonItemText->text = Text(NothingToList(setItemType));
    // Entries of other kinds were switched off by the mask, so a list with none switched on means
    // that this kind is empty. An empty list gives the same result.
    NonItemText->SetActive(
        std::ranges::none_of(entries, [](const auto& entry) { return entry->Object().ActiveSelf(); }));
}
