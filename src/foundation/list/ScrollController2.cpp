/*
 * Moves a list's content by whole cells and lets it settle on one. In each frame OnUpdate
 * refreshes the bars and may start a snap, and OnLateUpdate then has the cells recycled for the
 * position that resulted. Steps are counted from the cell nearest to the present position. Glides
 * go through GlideTo, which keeps the running one in tween.
 */
#include "foundation/list/ScrollController2.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/motion/Tween.h"

namespace LocalApplication {

// The glide and the speed are stopped first, as either could carry the content away from the
// origin that Content.Init sets. The layout comes before the content, which takes its number of
// cells from it.
void ScrollController2::Init() {
    tween.Stop();
    velocity = {};
    Layout.InitLayout(*AnyObject(Object().Parent()), Content.GetCellSize());
    Scroll.InitScroll(*this, Layout);
    Content.Init(*this);
}

bool ScrollController2::IsOutOfContent() const {
    return !Scroll.isInfinityScroll && (IsOutOfContentX() || IsOutOfContentY());
}

// The content moves left from 0: if it is 1000 wide in a view of 400, x may run from 0 to -600.
// Content smaller than the view has no room, so there x must be 0.
bool ScrollController2::IsOutOfContentX() const {
    const float x = ContentPosition().x;
    return x > 0 || -x > std::max(content->Ui().Extent().x - View().Ui().Extent().x, 0.f);
}

bool ScrollController2::IsOutOfContentY() const {
    const float y = ContentPosition().y;
    return y < 0 || y > std::max(content->Ui().Extent().y - View().Ui().Extent().y, 0.f);
}

Job ScrollController2::MoveNearContentPos(Action done) {
    return GlideTo(Layout.CalcContentXY(Layout.CalcNearGridPos(ContentPosition())), DefaultMoveTime,
                   std::move(done));
}

Job ScrollController2::MoveContentByGridCoordAsTween(int dColumn, int dRow, std::optional<float> seconds) {
    return GlideTo(CalcMoveToLocalPosition(dColumn, dRow), seconds.value_or(DefaultMoveTime));
}

Job ScrollController2::MoveContentByGridXAsTween(int dColumn) {
    return CanMoveContentByGridX(dColumn) ? MoveContentByGridCoordAsTween(dColumn, 0) : Job();
}

Job ScrollController2::MoveContentByGridYAsTween(int dRow) {
    return CanMoveContentByGridY(dRow) ? MoveContentByGridCoordAsTween(0, dRow) : Job();
}

// With a columnMax of 10 and a column of 3, the first column may be 0 to 7, so the view stays
// filled.
bool ScrollController2::CanMoveContentByGridX(int dColumn) const {
    const int first = Layout.CalcNearColumnX(ContentPosition().x) + dColumn;
    return horizontal &&
           (Scroll.isInfinityScroll || (first >= 0 && first <= Layout.columnMax - Layout.column));
}

bool ScrollController2::CanMoveContentByGridY(int dRow) const {
    const int first = Layout.CalcNearRowY(ContentPosition().y) + dRow;
    return vertical && (Scroll.isInfinityScroll || (first >= 0 && first <= Layout.rowMax - Layout.row));
}

float ScrollController2::CalcMoveToLocalPositionX(int dColumn) const {
    const float x = ContentPosition().x;
    return dColumn == 0 ? x : Layout.CalcContentX(Layout.CalcNearColumnX(x) + dColumn);
}

float ScrollController2::CalcMoveToLocalPositionY(int dRow) const {
    const float y = ContentPosition().y;
    return dRow == 0 ? y : Layout.CalcContentY(Layout.CalcNearRowY(y) + dRow);
}

Vec2 ScrollController2::CalcMoveToLocalPosition(int dColumn, int dRow) const {
    return {CalcMoveToLocalPositionX(dColumn), CalcMoveToLocalPositionY(dRow)};
}

void ScrollController2::OnUpdate() {
    if (content->ChildCount() == 0) return;
    Scroll.UpdateBarState(*this);
    UpdateSnap();
    PlayPageSe();
}

// After everything that moves the content, so that no frame is drawn with a line missing.
void ScrollController2::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    Content.OnUpdate(*this);
}

void ScrollController2::OnBeginDrag(const PointerEvent& event) {
    if (Scroll.isDragScroll) tween.Stop();
    ScrollView::OnBeginDrag(event);
}

void ScrollController2::OnDrag(const PointerEvent& event) {
    if (Scroll.isDragScroll) ScrollView::OnDrag(event);
}

void ScrollController2::UpdateSnap() {
    constexpr float SettlingSpeed = 60;
    if (!Scroll.isScrollSnap || IsDrag() || Scroll.IsDrag || IsContentTweening()) return;
    // The place where the last snap ended breaks the cycle: without this test a settled list would
    // glide to the same spot again and again.
    if (glm::length(velocity) > SettlingSpeed || ContentPosition() == snapCompletePosition) return;
    MoveNearContentPos([this] {
        snapCompletePosition = ContentPosition();
        velocity = {};
    });
}

void ScrollController2::PlayPageSe() {
    if (EnablePlaySe && !IsDrag() && velocity == Vec2(0)) ShouldPlaySe = false;
}

Job ScrollController2::GlideTo(Vec2 target, float seconds, Action done) {
    // Beyond an edge the view would pull the content back, and a snap would start over for ever.
    target = {Confined(AxisX, target.x), Confined(AxisY, target.y)};
    // Steps on the way are rounded to whole units, but the last one sets the exact target, so no
    // rounding is left in the final position.
    const auto move = [this, target, start = ContentPosition()](float progress) {
        ContentPosition() = progress < 1 ? glm::round(glm::mix(start, target, progress)) : target;
    };
    // Two glides would both write the position, so the old one stops first. Keeping the new one in
    // tween lets Init and a drag stop it.
    tween.Stop();
    return tween = Tween(*this, seconds, move, std::move(done));
}

}  // namespace LocalApplication
