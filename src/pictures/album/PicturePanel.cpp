// Opening the album, laying out its pages and turning them.
#include "pictures/album/PicturePanel.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Text.h"
#include "foundation/behaviours/BtnHoldChecker.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "foundation/behaviours/TouchListener.h"
#include "foundation/collections/ListExtensions.h"
#include "foundation/util/Numbers.h"
#include "pictures/PictureCreator.h"
#include "pictures/album/PictureButton.h"
#include "pictures/album/PictureViewPanel.h"
#include "pictures/album/Thumbnails.h"
#include "platform/core/Journal.h"
#include "platform/device/Clock.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "screens/common/Counters.h"

using LocalApplication::Util::IsValidIndex;
using LocalApplication::Util::Mod;

namespace {

// From a page's top left corner.
constexpr std::array<Vec2, PicturePanel::pageItemMax> PicturePos{
    {{0, 0}, {280, 0}, {0, -200}, {280, -200}, {0, -400}, {280, -400}}};
constexpr Vec2 CursorPadding{-10, 10};

// A swipe moves the pages by its length over flickMoveAttract; let go, that is divided by flickMoveVector in
// each frame.
constexpr float flickMoveMax = 384, flickMoveVector = 1.2f, flickMoveAttract = 2;

// The album opens when the picture of this index is there.
constexpr int OpeningIndex = 12;
// Proc sets the countdown anew in each frame of a drag, so it runs out only some frames after the
// drag has ended.
constexpr int FramesDeafAfterDrag = 4;

}  // namespace

void PicturePanel::Describe(Description<PicturePanel>& d) {
    d.Field("btnPref", &PicturePanel::btnPref);
    d.Field("PictureViewUI", &PicturePanel::PictureViewUI);
    d.Field("PrevBtn", &PicturePanel::PrevBtn);
    d.Field("NextBtn", &PicturePanel::NextBtn);
    d.Field("PrevBtn_hold", &PicturePanel::PrevBtn_hold);
    d.Field("NextBtn_hold", &PicturePanel::NextBtn_hold);
    d.Field("Cursor", &PicturePanel::Cursor);
    d.Field("deleteBtn", &PicturePanel::deleteBtn);
    d.Field("socialBtn", &PicturePanel::socialBtn);
    d.Field("refSocialImg", &PicturePanel::refSocialImg);
    d.Field("SocialImg", &PicturePanel::SocialImg);
    d.Field("albumPageUI", &PicturePanel::albumPageUI);
    d.Field("S_FlickChecker", &PicturePanel::S_FlickChecker);
    d.Field("AddAlbumBtn", &PicturePanel::AddAlbumBtn);
    d.Field("CloverPanelUI", &PicturePanel::CloverPanelUI);
    d.Field("_Touch", &PicturePanel::_Touch);
    d.Field("_MoveImage", &PicturePanel::_MoveImage);
    d.Field("_MoveTr", &PicturePanel::_MoveTr);
    d.Field("nonAlbumText", &PicturePanel::nonAlbumText);
    d.Field("deleteHintText", &PicturePanel::deleteHintText);
    d.Field("leaves", &PicturePanel::leaves);
    d.Field("leafPapers", &PicturePanel::leafPapers);
    d.Operation("PushPrev", &PicturePanel::PushPrev);
    d.Operation("PushNext", &PicturePanel::PushNext);
    d.Operation("PushPrev_CancelHold", &PicturePanel::PushPrev_CancelHold);
    d.Operation("PushNext_CancelHold", &PicturePanel::PushNext_CancelHold);
    d.Operation("PushDeleteButton", &PicturePanel::PushDeleteButton);
    d.Operation("Push_AddPage", &PicturePanel::Push_AddPage);
    d.Operation("PushSocial", &PicturePanel::PushSocial);
}

int PicturePanel::PictureCount() {
    return SuperGameMaster::GetPictureListCount(true);
}

// Pages that the album has room for, filled or not; GetLastPage goes by the pictures instead.
int PicturePanel::GetTotalPageCount() {
    return SuperGameMaster::Get_AlbumMax() / pageItemMax;
}

// Init waits for sceneOk, so the screen stays black until the first thumbnails are there. The
// loader then carries on by itself, and slots whose thumbnail is still missing wait for it.
Routine PicturePanel::Loading() {
    UI().Veil(Color::Black());
    StartRoutine(GetPictureTexture());
    while (!sceneOk) co_await NextFrame();
    Init();
    UI().setFadeIn(PlaySceneMaster::FadeSeconds);
    co_await NextFrame();
    UI().Unveil();
    UI().BackFunc();
}

// Each picture is followed by a rest in proportion to the time it took, so that the album stays responsive.
Routine PicturePanel::GetPictureTexture() {
    co_await NextFrame();
    snapList_tex.assign(PictureCount(), {});
    const Clock& clock = Clock::Get();
    const double start = clock.Uptime();
    const Size size = SuperGameMaster::picture->Get_tmbSize();
    bool builtAny = false;

    // Ends when NextToLoad returns the size of the list, at once for an empty album. Each
    // thumbnail stored must be non-empty, or the same index would be chosen again without end.
    while ((loadingIndex = NextToLoad()) < std::ssize(snapList_tex)) {
        const double before = clock.Uptime();
        const Thumbnail thumbnail = LoadThumbnail(loadingIndex, size);
        snapList_tex[loadingIndex] = thumbnail.picture;
        builtAny |= thumbnail.built;
        // Before the album opens the rest equals the work; afterwards it is twice that, or three
        // times for a thumbnail that had to be built. One that took 20 ms to build is then
        // followed by 60 ms of rest.
        const int rest = !sceneOk ? 1 : thumbnail.built ? 3 : 2;
        sceneOk |= loadingIndex >= OpeningIndex;
        co_await Seconds(rest * (clock.Uptime() - before));
    }
    // An album with no picture at OpeningIndex opens here, once everything is loaded.
    sceneOk = true;
    Journal::Info("[PicturePanel] 画像の読み込みが完了しました time：{} / サムネ生成：{}",
                  clock.Uptime() - start, builtAny);
}

// The page in view comes first. Searching afresh each time misses none when pictures are deleted or moved.
int PicturePanel::NextToLoad() const {
    const int count = static_cast<int>(snapList_tex.size());
    // On page 2 of an album of 15 pictures this looks at 12 to 14. If they are all there, the
    // search starts again from the first picture.
    for (int i = nowPage * pageItemMax; i < std::min((nowPage + 1) * pageItemMax, count); ++i)
        if (!snapList_tex[i]) return i;
    return static_cast<int>(std::ranges::find(snapList_tex, Sprite()) - snapList_tex.begin());
}

Sprite PicturePanel::GetTexture_forIndex(int idx) const {
    return LocalApplication::ListExtensionsLocal::Get(snapList_tex, idx);
}

void PicturePanel::Init() {
    // Home needs this, so it must be set before CreateItemButton places the slots.
    panelSizeHalf = Object().Ui().Extent() / 2.0f;
    for (Image* image : refSocialImg) image->sprite = SocialImg.front();
    for (Slot& slot : btnPool) slot.button = &btnPref.Instantiate<PictureButton>(&Object());
    // The buttons have just been added as children, so the cursor is moved behind them in the
    // order.
    Cursor->SetSiblingIndex(Object().ChildCount());

    CreateItemButton();
    UpdatePageButtonActivation();
    AddPage_ButtonCheck();
    _Touch->Init();

    chgEvtId = SuperGameMaster::picture->GetChangePictureData();
    chgPicDateTime = SuperGameMaster::picture->GetChangePictureData_DateTime();
    // Depends on chgEvtId, which has to be read first; -1 means that no postcard is waiting.
    ChgDeleteMode(HasPendingPostcard());
}

void PicturePanel::Proc() {
    if (drag) movingTimer.InitCountDown(FramesDeafAfterDrag);
    movingTimer.Update();
    _Touch->Proc();
    Drag_Proc();
    PoolPos_Proc();
    Flick_Proc();
}

void PicturePanel::BackMain() {
    StopRoutines();
    ForgetPendingPostcard();
}

// Must be paired with GiveInputBack, or the veil stays and swiping remains stopped.
void PicturePanel::TakeInput() {
    UI().Veil();
    S_FlickChecker->stopFlick(true);
}

void PicturePanel::GiveInputBack() {
    UI().Unveil();
    S_FlickChecker->stopFlick(false);
}

// Fills the three pages of slots around nowPage from the album. Every refill drops the selection,
// but keeps the slots' glide offsets.
void PicturePanel::CreateItemButton() {
    unsetCursor();
    const int shownCount = std::min(PictureCount(), SuperGameMaster::Get_AlbumMax());
    for (int poolIndex = 0; poolIndex < PoolSize; ++poolIndex) {
        // On page 2, slot 8 lies on page 2 - 1 + 8 / 6 = 2 and shows picture 2 * 6 + 8 % 6 = 14.
        // When the album has just two pages, the other page appears on both sides, so one picture
        // can be in two slots.
        const int page = NormalizePage(nowPage - 1 + poolIndex / pageItemMax);
        const int index = page * pageItemMax + poolIndex % pageItemMax;
        // With a single page, NormalizePage leaves the page before it at -1. Its indexes are
        // negative and its slots stay unused.
        const bool filled = index >= 0 && index < shownCount;
        PictureButton& button = *btnPool[poolIndex].button;
        button.setIndex(filled ? index : PictureButton::Unused, poolIndex);
        // The picture being carried is hidden in its slot.
        button.SetActive(filled && !(drag && drag->moveIdx == index));
        if (!filled) continue;
        button.setName();
        button.CngImage(GetTexture_forIndex(index));
        PlaceSlot(poolIndex);
    }
    for (int page = nowPage - 1; Image * leaf : leaves) {
        leaf->SetActive(page == nowPage || IsAlbumPageLoop());
        // The paper goes by the page's number, so a page keeps its paper while leafing: with 3
        // papers, page 4 has paper 1.
        leaf->sprite = leafPapers[Mod(NormalizePage(page++), static_cast<int>(leafPapers.size()))];
    }
    AllSetDeleteButton();
    albumPageUI->SetPart(nowPage + 1, GetTotalPageCount());
    CheckNoPicture();
}

// Deletes nothing. It ends the waits for thumbnails that CngImage started, which could otherwise
// run on in a slot that has since taken another picture.
void PicturePanel::AllButtonDelete() {
    for (const Slot& slot : btnPool) slot.button->StopRoutines();
}

void PicturePanel::CheckNoPicture() {
    nonAlbumText->text = Text(Lang::TextDB::PicturePanel_NoPicture);
    nonAlbumText->Object().Parent()->SetActive(PictureCount() == 0);
}

Vec2 PicturePanel::Home(int poolIndex) const {
    const int slot = Mod(poolIndex, pageItemMax);
    // Taking off the slot first makes the division exact, also below zero. Index 8 gives slot 2 of
    // page 0, the one in view, and -1 gives slot 5 of page -2.
    const int page = (poolIndex - slot) / pageItemMax - 1;
    return PicturePos[slot] + Vec2(page * pageWidth - panelSizeHalf.x, panelSizeHalf.y);
}

void PicturePanel::PlaceSlot(int poolIndex) {
    const Slot& slot = btnPool[poolIndex];
    slot.button->Object().Ui().anchoredPosition = Home(poolIndex) + slot.offset;
}

void PicturePanel::SetPanelData(int selectCursorIndex, Vec2 pos) {
    // The release of a drag would otherwise select or open the picture under the finger.
    if (drag || !movingTimer.IsFinished()) return;
    if (selectCursorIndex < 0) return unsetCursor();
    if (IsSwiped()) return;

    if (deleteMode) {
        // insert reports whether the index was new, so a second tap takes the mark off again.
        const bool marked = deleteIndex.insert(selectCursorIndex).second;
        if (!marked) deleteIndex.erase(selectCursorIndex);
        SetDeleteButton(marked, selectCursorIndex);
    } else if (selectCursorIndex == selectIndex) {
        // A second tap on the selected picture opens it in full; a blank one stands in if it can't
        // be decoded. Returning here skips the cursor sound.
        return PictureViewUI->OpenPanel(Sprite::Of(DecodeAlbumPicture(selectIndex).value_or(BlankPicture())));
    } else {
        selectIndex = selectCursorIndex;
        socialBtn->interactable = true;
        setCursor(pos);
    }
    PlaySound("SE_Cursor");
}

void PicturePanel::setCursor(Vec2 pos) {
    Cursor->SetActive(true);
    Cursor->Ui().anchoredPosition = pos + CursorPadding;
}

void PicturePanel::unsetCursor() {
    Cursor->SetActive(false);
    selectIndex = -1;
    socialBtn->interactable = false;
}

int PicturePanel::GetLastPage() {
    // Taking one off keeps a full page from counting as the start of another: 12 pictures end on
    // page 1, 13 on page 2. An empty album has page 0.
    return std::max(PictureCount() - 1, 0) / pageItemMax;
}

int PicturePanel::NormalizePage(int page) {
    // With 3 as the last page, -1 becomes 3 and 4 becomes 0.
    return IsAlbumPageLoop() ? Mod(page, GetLastPage() + 1) : page;
}

bool PicturePanel::CanMoveNextPage() const {
    if (IsSinglePage())
        Journal::Info("[PicturePanel] これ以上ページがめくれません： nowpage = {} / texCount = {}", nowPage,
                      PictureCount());
    return IsAlbumPageLoop();
}

void PicturePanel::PushPrev() {
    if (!CanMovePrevPage()) return;
    UpdatePoolIndexOnMovePrev();
    TurnTo(GetPrevPage(), -1);
}

void PicturePanel::PushNext() {
    if (!CanMoveNextPage()) return;
    UpdatePoolIndexOnMoveNext();
    TurnTo(GetNextPage(), 1);
}

// Does nothing to the page while the opposite button is held down. The flick is cancelled either
// way, so that the same touch doesn't also pull the pages.
void PicturePanel::PushPrev_CancelHold() {
    if (!NextBtn_hold->IsPush()) PushPrev();
    S_FlickChecker->CancelFlick();
}

void PicturePanel::PushNext_CancelHold() {
    if (!PrevBtn_hold->IsPush()) PushNext();
    S_FlickChecker->CancelFlick();
}

// Makes the neighbouring page the one in view. The slots themselves stay; their pictures, their
// offsets and the position of the whole panel change together, so that nothing seems to jump.
void PicturePanel::TurnTo(int page, int direction) {
    nowPage = page;
    UpdatePageButtonActivation();
    // Marks don't outlast the page, and must be gone before CreateItemButton shows them again.
    deleteIndex.clear();

    // Pictures that are gliding go on doing so in the slots that now show them.
    const std::array before = btnPool;
    // With direction 1, slot 2 takes its offset from slot 8, and slots 12 to 17 start at rest. The
    // copy matters for direction -1, where slot 0 would be overwritten before slot 6 had read it.
    for (int i = 0; i < PoolSize; ++i) {
        const int from = i + direction * pageItemMax;
        btnPool[i].offset = IsValidIndex(before, from) ? before[from].offset : Vec2();
    }
    AllButtonDelete();
    CreateItemButton();
    // The finger has to stay beyond the edge for the full time again before another page turns.
    if (drag) drag->movePageTimer = 0;

    // Keeps the new page where it was as a neighbour, from where Flick_Proc brings it in. At -200
    // the next page stood at 568, so flickMove becomes -200 + 768 = 568.
    flickMove = std::clamp(flickMove + direction * pageWidth, -pageWidth, pageWidth);
    Object().Ui().anchoredPosition.x = flickMove;
    PlaySound("SE_PageNext");
}

void PicturePanel::UpdatePageButtonActivation() {
    PrevBtn->SetActive(CanMovePrevPage());
    // Asked directly, because CanMoveNextPage writes to the journal when there is a single page.
    NextBtn->SetActive(IsAlbumPageLoop());
}

bool PicturePanel::IsSwiped() const {
    return std::abs(flickMove) > S_FlickChecker->flickMin / 3;
}

void PicturePanel::Flick_Proc() {
    S_FlickChecker->FlickUpdate();
    const Vec2 travel = S_FlickChecker->Get_CancelFlick() ? Vec2() : S_FlickChecker->nowFlickVector();
    // A swipe of 300 moves the pages by 150, and the limit is half a page's width.
    if (travel != Vec2())
        flickMove = std::clamp(travel.x / flickMoveAttract, -flickMoveMax, flickMoveMax);
    else
        flickMove /= flickMoveVector;
    // The division alone would go on with ever smaller steps, so the rest is cut to zero.
    if (std::abs(flickMove) < 0.1f) flickMove = 0;
    Object().Ui().anchoredPosition.x = flickMove;
}
