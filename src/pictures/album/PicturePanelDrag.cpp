// Moving a picture: it is lifted by a hold and follows the finger, while the others glide aside to make room.
#include <algorithm>
#include <glm/geometric.hpp>

#include "data/SuperGameMaster.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "foundation/behaviours/TouchListener.h"
#include "foundation/util/Indexes.h"
#include "pictures/album/PictureButton.h"
#include "pictures/album/PicturePanel.h"
#include "platform/core/Journal.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interface.h"

using LocalApplication::Util::IsValidIndex;

namespace {

// The share of its way that a gliding slot still has before it after a frame.
constexpr float MoveAttract = 0.8f;
// Seconds beyond the side of a page before it turns.
constexpr float MovePageTimeMax = 0.5f;

// An ended touch still counts here, so that a release reaches the Ended test in Drag_Proc instead
// of being taken for a lost touch.
bool AnyFingerDown() {
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return touch.phase != Touch::Phase::Cancelled; });
}

}  // namespace

// Lifts the picture at album index idx. Each check comes before any state changes, so a refused
// start leaves the page as it was.
void PicturePanel::Move_Start(int idx) {
    if (deleteMode) return Journal::Warning("[PicturePanel] 選択削除モード中は、移動することが出来ません");
    if (drag) return Journal::Warning("[PicturePanel] 既にドラッグ移動中です");
    if (!GetTexture_forIndex(idx))
        return Journal::Warning(
            "[PicturePanel] 移動対象の Index のテクスチャが、まだロードされていません：{}/{}", idx,
            loadingIndex);
    const int poolIndex = PoolIndexOf(idx);
    if (!IsValidIndex(btnPool, poolIndex))
        return Journal::Warning("[PicturePanel] poolIdx の取得に失敗しました：{}", poolIndex);
    SceneObject& slot = btnPool[poolIndex].button->Object();
    // Only the index is passed in, so the finger that holds the picture is found from the middle
    // of its slot on the screen.
    const int touchId = _Touch->Search_TouchId_forScrPos(Interface::ScreenRect(slot).Centre());
    if (touchId == -1)
        return Journal::Warning("[PicturePanel] ドラッグ対象の touchId が見つかりませんでした");

    // Target and origin start equal, so MoveVec gives 0 for every slot until the finger reaches
    // another one.
    drag = {.moveIdx = idx, .moveTouchId = touchId, .movePoolIdx = poolIndex, .moveTgtPoolIdx = poolIndex};
    slot.SetActive(false);
    _MoveImage->sprite = GetTexture_forIndex(idx);
    _MoveTr->SetActive(true);
    S_FlickChecker->stopFlick(true);
    unsetCursor();
    Drag_Proc();
}

void PicturePanel::Drag_Proc() {
    if (!drag) return;
    const auto touch = _Touch->Get_TouchData(drag->moveTouchId);
    if (!touch || !AnyFingerDown()) {
        // The touch was lost, not released: the picture goes back.
        drag->moveTgtPoolIdx = Get_MovePoolIdx();
        // With its own slot as the target, Move_End finds toIdx equal to fromIdx and stores no
        // move.
        return Move_End();
    }
    // The drop uses the target found in the frame before; the point of release is not looked up
    // again.
    if (touch->info == TouchListener::TouchData::Info::Ended) return Move_End();

    // The panel's parent, because the panel itself slides when a page turns.
    const Vec2 point = Interface::ScreenToLocal(*Object().Parent(), touch->pos);
    _MoveTr->Ui().anchoredPosition = point;
    // The page may turn here, so the target slot is worked out afterwards, for the page then
    // current.
    TurnAtEdge(point.x);
    drag->moveTgtPoolIdx = SlotAt(point);
}

// The page on show starts at pool index pageItemMax. With 3 rows, 2 columns and a half height of
// 300, halfRow is 100, so the point (20, -150) is in row 2, column 1: slot 6 + 4 + 1 = 11. The cap
// keeps a drop on an empty place at the last picture.
int PicturePanel::SlotAt(Vec2 point) const {
    const float halfRow = panelSizeHalf.y / raw;
    const int row = point.y > halfRow ? 0 : point.y >= -halfRow ? 1 : 2;
    return std::min(pageItemMax + row * column + (point.x < 0 ? 0 : 1), PoolIndexOf(PictureCount() - 1));
}

// Coming back inside clears the timer. A finger kept outside turns another page after each further
// wait.
void PicturePanel::TurnAtEdge(float x) {
    drag->movePageTimer = std::abs(x) > panelSizeHalf.x ? drag->movePageTimer + Time::Delta() : 0;
    if (drag->movePageTimer <= MovePageTimeMax) return;
    drag->movePageTimer = 0;
    if (x > 0)
        PushNext();
    else
        PushPrev();
}

void PicturePanel::UpdatePoolIndexOnMovePrev() {
    // This needs nowPage before it changes. Going back one page of 6 turns slot 7 into 13, since
    // the lifted picture is now one page further on.
    if (drag) drag->movePoolIdx += (nowPage - GetPrevPage()) * pageItemMax;
}

void PicturePanel::UpdatePoolIndexOnMoveNext() {
    if (drag) drag->movePoolIdx -= (GetNextPage() - nowPage) * pageItemMax;
}

// Towards which neighbour a slot gives way: -1, 0 or 1.
int PicturePanel::MoveVec(int poolIndex) const {
    if (!drag) return 0;
    const int origin = Get_MovePoolIdx(), target = drag->moveTgtPoolIdx;
    // Lifting slot 7 and aiming at 9 sends 8 and 9 back by one; lifting 9 and aiming at 7 sends 7
    // and 8 forward.
    if (origin < poolIndex && poolIndex <= target) return -1;
    return target <= poolIndex && poolIndex < origin ? 1 : 0;
}

void PicturePanel::PoolPos_Proc() {
    for (int i = 0; i < PoolSize; ++i) {
        const Vec2 aim = Home(i + MoveVec(i)) - Home(i);
        // A slot 100 units from its aim has 80 left after one frame and 64 after two. Under 0.05
        // it snaps, so the glide ends.
        const Vec2 wayLeft = (aim - btnPool[i].offset) * MoveAttract;
        btnPool[i].offset = glm::length(wayLeft) < 0.05f ? aim : aim - wayLeft;
        PlaceSlot(i);
    }
}

void PicturePanel::Move_End() {
    const int fromIdx = drag->moveIdx, origin = Get_MovePoolIdx();
    // Slot 8 on page 2, with 6 to a page, is album index 8 + 6 = 14.
    const int toIdx = drag->moveTgtPoolIdx + (nowPage - 1) * pageItemMax;
    const bool moved = toIdx != fromIdx && MoveItem(fromIdx, toIdx);
    // This reads the lifted image's position and the old offsets, so it runs before Move_Reset. A
    // refused move glides back to the origin.
    GlideFromDrop(origin, moved ? drag->moveTgtPoolIdx : origin);
    Move_Reset();
    if (moved) SaveAndReCreate();
    S_FlickChecker->stopFlick(false);
    Journal::Info("[PicturePanel] ドラッグ移動を終了：{}", fromIdx);
}

bool PicturePanel::MoveItem(int fromIdx, int toIdx) {
    if (toIdx < 0 || toIdx >= PictureCount()) {
        Journal::Warning("[PicturePanel] toIdx の取得に失敗しました：{}", toIdx);
        return false;
    }
    if (!GetTexture_forIndex(toIdx)) {
        Journal::Warning("[PicturePanel]：交換先の Index が読み込み中のため、交換できません：{}/{}", toIdx,
                         loadingIndex);
        return false;
    }
    if (!SuperGameMaster::MovePictureList(fromIdx, toIdx)) return false;
    const Sprite thumbnail = snapList_tex[fromIdx];
    snapList_tex.erase(snapList_tex.begin() + fromIdx);
    // toIdx is the place in the finished list, in either direction: moving A from 0 to 2 in A, B,
    // C, D gives B, C, A, D.
    snapList_tex.insert(snapList_tex.begin() + toIdx, thumbnail);
    return true;
}

// The slots are about to show other pictures. Each starts from where its new picture is now, so nothing
// jumps.
void PicturePanel::GlideFromDrop(int origin, int target) {
    const int step = origin < target ? 1 : -1;
    // Walking from origin to target reads each neighbour's offset before it is overwritten. From 7
    // to 9, slot 7 starts where 8 is now, and 8 where 9 is. The origin can lie outside the pool
    // after pages have turned, hence the check.
    for (int i = origin; i != target; i += step)
        if (IsValidIndex(btnPool, i)) btnPool[i].offset = Home(i + step) + btnPool[i + step].offset - Home(i);

    const Vec2 half = _MoveTr->Ui().Extent() / 2.0f;
    // The lifted image is placed by its centre in the panel's parent. Half its extent leads to the
    // upper left corner, and taking off flickMove turns that into the panel's own coordinates.
    const Vec2 corner = _MoveTr->Ui().anchoredPosition + Vec2(-half.x - flickMove, half.y);
    if (IsValidIndex(btnPool, target)) btnPool[target].offset = corner - Home(target);
}

void PicturePanel::Move_Reset() {
    drag.reset();
    _MoveTr->SetActive(false);
    AllButtonDelete();
    CreateItemButton();
}
