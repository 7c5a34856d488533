/*
 * Keeps twelve buttons for three pages and refills them when the page changes, instead of building
 * new ones. PanelUpDate moves the whole shelf, after a drag or back to rest; flickMove is the
 * offset that dragging, paging and the tap guard share. Taps come from the buttons into
 * SetInfoPanelData, which first selects and then goes on to Offer, whose question leads to
 * BuyItem. Buying goods that are not used up redraws the shelf, so that their button shows them as
 * sold out. Init has to run before the rest.
 */
#include "screens/shop/DisplayPanel.h"

#include <algorithm>
#include <cmath>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "data/rules/Shop.h"
#include "foundation/behaviours/BtnHoldChecker.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Description.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "scenes/audio/Sound.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/HelpPanel.h"
#include "screens/shop/DisplayItemButton.h"
#include "screens/shop/InfoPanel.h"

namespace {

using Game = SuperGameMaster;
using Lang::TextDB;

constexpr int pageDisplayMax = 4;
constexpr int column = 2;
constexpr float pageWidth = 768;
constexpr Vec2 btnPadding{300, -300};

// The shelf follows a drag at half its pace, and afterwards loses a share of its distance in each frame.
constexpr float flickMoveAttract = 2;
// Half of pageWidth, so a drag uncovers at most half of a neighbouring page.
constexpr float flickMoveMax = 384;
// Divides the offset at each update: a full page of 768 falls below flickMoveRest after 94 of
// them.
constexpr float flickMoveVector = 1.1f;
constexpr float flickMoveRest = 0.1f;

// Null when the row's item id is not in the item table.
const ItemDataFormat* GoodsAt(int shopIndex) {
    return Game::sDataBase->ItemDB.Find(Game::sDataBase->get_ShopDB(shopIndex).itemId);
}

}  // namespace

void DisplayPanel::Describe(Description<DisplayPanel>& d) {
    d.Field("btnPref", &DisplayPanel::btnPref);
    d.Field("AddConfirm_pref", &DisplayPanel::AddConfirm_pref);
    d.Field("PrevBtn", &DisplayPanel::PrevBtn);
    d.Field("NextBtn", &DisplayPanel::NextBtn);
    d.Field("InfoPanel", &DisplayPanel::InfoPanel);
    d.Field("DisplayCursorImage", &DisplayPanel::DisplayCursorImage);
    d.Field("PatternImage", &DisplayPanel::PatternImage);
    d.Field("PatternSprite", &DisplayPanel::PatternSprite);
    d.Field("ItemBackSprite", &DisplayPanel::ItemBackSprite);
    d.Operation("PushPrev", &DisplayPanel::PushPrev);
    d.Operation("PushNext", &DisplayPanel::PushNext);
    d.Operation("PushPrev_CancelHold", &DisplayPanel::PushPrev_CancelHold);
    d.Operation("PushNext_CancelHold", &DisplayPanel::PushNext_CancelHold);
}

// Meant for a single run: BuildPool appends, FitTallScreen shifts from the present position, and a
// scroll handler is added. The row count and the pool must be there before ShowPage uses them.
void DisplayPanel::Init() {
    ResetSelectShopIndex();
    shopItemMax = Game::sDataBase->count_ShopDB();
    BuildPool();
    ShowPage();
    SetInfoPanelData(NoSelection);
    FitTallScreen();
    Object().GetOrAdd<PointerEvents>().onScroll.Add(
        [this](const PointerEvent& wheel) { OnWheel(wheel.delta); });
}

// CreateItemButton relies on this order: the previous page first, four places to a page. Place 3
// is column 1 of row 1, so it stands (300, -300) from the prototype's position, and (1068, -300)
// on the next page.
void DisplayPanel::BuildPool() {
    const Vec2 first = btnPref.Prototype().FindRect()->anchoredPosition;
    for (int page = -1; page <= 1; ++page) {
        for (int place = 0; place < pageDisplayMax; ++place) {
            auto& button = btnPref.Instantiate<DisplayItemButton>(&Object());
            button.Object().Ui().anchoredPosition =
                first + btnPadding * Vec2(place % column, place / column) + Vec2(page * pageWidth, 0);
            button.Init();
            button.CngBackImage(ItemBackSprite.at(place));
            btnPool.emplace_back(&button);
        }
    }
}

void DisplayPanel::FitTallScreen() {
    constexpr float Tallest = 1.185417f;
    constexpr float ExtraHeightPerUnit = 4.45f;

    // A screen of the default height or less gives 1 and moves nothing; above Tallest the shift
    // grows no further.
    const float tallness = std::clamp(Camera::Main()->halfHeight / Camera::DefaultHalfHeight, 1.0f, Tallest);
    InfoPanel->Object().Parent()->Ui().anchoredPosition.y -=
        (tallness - 1) * Define::CANVAS_SIZE_Y / ExtraHeightPerUnit;
}

void DisplayPanel::CreateItemButton() {
    unsetCursor();
    // Counting starts one page early. On page 0 the first four indices are -4 to -1, and their
    // buttons are hidden; on page 1 the pool covers rows 0 to 11.
    int shopIndex = (nowPage - 1) * pageDisplayMax;
    for (const auto& button : btnPool) {
        const bool stocked = shopIndex >= 0 && shopIndex < shopItemMax;
        button->SetActive(stocked);
        if (stocked) button->Display(shopIndex);
        // The selection outlasts a page turn, and the cursor returns when its goods are in the
        // pool again. The stocked test also keeps NoSelection from matching the hidden button at
        // index -1.
        if (stocked && shopIndex == selectShopIndex) setCursor(button->Object().LocalPosition());
        ++shopIndex;
    }
}

void DisplayPanel::setCursor(Vec3 pos, float alpha) {
    DisplayCursorImage->Object().SetLocalPosition(pos);
    DisplayCursorImage->alpha = alpha;
    DisplayCursorImage->SetActive(true);
}

void DisplayPanel::unsetCursor() {
    DisplayCursorImage->alpha = 1;
    DisplayCursorImage->SetActive(false);
}

void DisplayPanel::SetInfoPanelData(int shopIndex, Vec3 pos) {
    // Stands before the sliding test, so clearing works during a slide too. It leaves
    // selectShopIndex alone; ResetSelectShopIndex is what forgets the selection.
    if (shopIndex == NoSelection) {
        unsetCursor();
        InfoPanel->SetInfoPanel(NoSelection);
        return;
    }
    // A tap on a moving shelf neither selects nor buys.
    if (Sliding()) return;

    if (shopIndex != selectShopIndex) {
        InfoPanel->SetInfoPanel(shopIndex);
        selectShopIndex = shopIndex;
        setCursor(pos);
        PlaySound("SE_Cursor");
    } else if (const ItemDataFormat* item = GoodsAt(shopIndex)) {
        Offer(*item);
    }
}

void DisplayPanel::Offer(const ItemDataFormat& item) {
    if (const std::optional<Shop::Refusal> refusal = Shop::Refuses(item)) {
        switch (*refusal) {
            case Shop::Refusal::SoldOut: return PlaySound("SE_Cancel");
            case Shop::Refusal::TooLittleClover:
                return Dialog().Tell(Text(TextDB::NoEnough__1, Text(TextDB::Clover)), Flicks().StopUntil());
            case Shop::Refusal::StockFull: return Dialog().Tell(Text(TextDB::MaxItem), Flicks().StopUntil());
        }
    }

    const std::string question = item.type == Item::Type::LunchBox
                                     ? Text(TextDB::DisplayPanel_SetInfoPanelData_Buy_LunchBox__2, item.name,
                                            Game::FindItemStock(item.id))
                                     : Text(TextDB::DisplayPanel_SetInfoPanelData_Buy__1, item.name);
    Dialog().Ask(question, Flicks().StopUntil([this] { BuyItem(); }), Flicks().StopUntil());
}

void DisplayPanel::BuyItem() {
    // The goods are those selected when the answer comes. They are looked up before MarkSoldOut
    // clears the selection, as the name is still needed after it.
    const ItemDataFormat* item = selectShopIndex == NoSelection ? nullptr : GoodsAt(selectShopIndex);
    if (!item) return;
    // The purchase comes before the redraw, because Display asks what the player holds.
    const Action announceExtra = Announce(Shop::Buy(*item));
    UI().OnSave();

    if (!item->spend) {
        MarkSoldOut();
        // News of an extra is handed on with this dialogue's callback; goods that are used up get
        // no such dialogue, so theirs is told directly.
        Dialog().Tell(Text(TextDB::DisplayPanel_SetInfoPanelData_Buy_Item__1, item->name),
                      Flicks().StopUntil(announceExtra));
    } else if (announceExtra) {
        announceExtra();
    }
    PlaySound("SE_Buy");
}

// The selection has to go first, or CreateItemButton would put the cursor back on the goods just
// sold.
void DisplayPanel::MarkSoldOut() {
    ResetSelectShopIndex();
    CreateItemButton();
    SetInfoPanelData(NoSelection);
}

// What tells the player of what came with a purchase, if anything.
Action DisplayPanel::Announce(Shop::Extra extra) {
    switch (extra) {
        case Shop::Extra::ToolAdvice: return [this] { ExplainTools(); };
        case Shop::Extra::Ticket: return [this] { AnnounceTicket(); };
        case Shop::Extra::None: break;
    }
    // An empty Action tests false, which tells BuyItem that there is nothing to announce.
    return {};
}

void DisplayPanel::AnnounceTicket() {
    Dialog().Present(AddConfirm_pref, Text(TextDB::AddConfirm_Ticket), Flicks().StopUntil());
}

void DisplayPanel::ExplainTools() {
    Help().Explain(Text(TextDB::DisplayPanel_SetInfoPanelData_Buy_FIRST_BUY_TOOL__1, Game::GetFrogName()),
                   Flicks().StopUntil());
}

void DisplayPanel::PushPrev_CancelHold() {
    if (!NextBtn->IsPush()) PushPrev();
    Flicks().CancelFlick();
}

void DisplayPanel::PushNext_CancelHold() {
    if (!PrevBtn->IsPush()) PushNext();
    Flicks().CancelFlick();
}

// A turn of the wheel sends many notches; those that come while the page is on its way count for nothing.
void DisplayPanel::OnWheel(Vec2 notches) {
    // A y of -1 gives 1 and so the next page. After a turn from rest, the offset of 768 takes 15
    // updates to fall below 192 and let another notch through.
    const float forwards = notches.x - notches.y;
    if (forwards != 0 && std::abs(flickMove) < flickMoveMax / 2) TurnPage(forwards > 0 ? 1 : -1);
}

// The new page starts where it stood as a neighbour, and slides home.
void DisplayPanel::TurnPage(int step) {
    const int page = nowPage + step;
    // With 10 rows, page 2 begins at row 8 and exists, while page 3 would begin at row 12 and is
    // refused.
    if (page < 0 || page * pageDisplayMax >= shopItemMax) return;
    nowPage = page;
    ShowPage();
    // Turning forwards at an offset of -300 starts the slide at 468, so the goods do not jump. The
    // clamp keeps quick presses within the one page that the pool holds on either side.
    flickMove = std::clamp(flickMove + static_cast<float>(step) * pageWidth, -pageWidth, pageWidth);
    Object().Ui().anchoredPosition.x = flickMove;
    PlaySound("SE_Cursor");
}

void DisplayPanel::ShowPage() {
    PrevBtn->SetActive(nowPage > 0);
    NextBtn->SetActive((nowPage + 1) * pageDisplayMax < shopItemMax);
    CreateItemButton();
    // The first pattern is the current page's and takes its parity; the neighbours share the other
    // one. On page 2 that is sprite 0, then sprite 1.
    for (int i = 0; i < std::ssize(PatternImage); ++i)
        PatternImage[i]->sprite = PatternSprite.at((i == 0 ? nowPage : nowPage + 1) % 2);
}

void DisplayPanel::PanelUpDate() {
    FlickCheaker& flicks = Flicks();
    flicks.FlickUpdate();
    // A pointer held without any drag meets neither branch, and the shelf stays where it is. A
    // drag of 100 sets the offset to 50, and one of 1000 stops at 384.
    if (!Input::PointerHeld() || flicks.Get_CancelFlick())
        flickMove /= flickMoveVector;
    else if (const Vec2 drag = flicks.nowFlickVector(); drag != Vec2(0))
        flickMove = std::clamp(drag.x / flickMoveAttract, -flickMoveMax, flickMoveMax);

    // Division only creeps towards zero, so the last remnant is cut off here.
    if (std::abs(flickMove) < flickMoveRest) flickMove = 0;
    Object().Ui().anchoredPosition.x = flickMove;
}

// The margin of a third of flickMin lets a slightly unsteady finger still count as a tap.
bool DisplayPanel::Sliding() const {
    return std::abs(flickMove) > Flicks().flickMin / 3;
}

FlickCheaker& DisplayPanel::Flicks() const {
    return Object().Get<FlickCheaker>();
}
