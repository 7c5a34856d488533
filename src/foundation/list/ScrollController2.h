// The scroll view of a recycling list. It owns the list's three parts, keeps the cells in step with the
// content, moves the content by whole cells, and lets it settle on one after a drag.
#pragma once

#include "foundation/list/UIListContent.h"

namespace LocalApplication {

class ScrollController2 : public ScrollView {
public:
    // Once the parts are set up; and again whenever the data has changed.
    void Init();

    Vec2& ContentPosition() const { return content->Ui().anchoredPosition; }
    bool IsDrag() const { return Dragged(); }
    bool IsContentTweening() const { return tween.Running(); }
    // Pulled beyond an end. An endless list never is.
    bool IsOutOfContent() const;
    bool IsOutOfContentX() const;
    bool IsOutOfContentY() const;

    // These jump.
    void SetContentPosByGridCoord(int column, int row) { SetContentPosByGridCoord({column, row}); }
    void SetContentPosByGridCoord(CellIndex first) { ContentPosition() = Layout.CalcContentXY(first); }
    void SetNearContentPos() { SetContentPosByGridCoord(Layout.CalcNearGridPos(ContentPosition())); }
    void MoveContentByGridCoord(int dColumn, int dRow) {
        ContentPosition() = CalcMoveToLocalPosition(dColumn, dRow);
    }

    // These glide, in place of any glide that is under way.
    Job MoveNearContentPos(Action done = {});
    Job MoveContentByGridCoordAsTween(int dColumn, int dRow, std::optional<float> seconds = {});
    // Only within the data; otherwise the job is not running.
    Job MoveContentByGridXAsTween(int dColumn);
    Job MoveContentByGridYAsTween(int dRow);
    bool CanMoveContentByGridX(int dColumn) const;
    bool CanMoveContentByGridY(int dRow) const;

    // So many lines from the nearest one; a step of 0 stays where it is.
    float CalcMoveToLocalPositionX(int dColumn) const;
    float CalcMoveToLocalPositionY(int dRow) const;
    Vec2 CalcMoveToLocalPosition(int dColumn, int dRow) const;

    // The list turns its pages in silence.
    void PlaySe(int) {}

    // The bars lie outside the view, so only the viewport clips.
    void Affect(Brush&) const override {}

    UIListLayout Layout;
    UIListScroll Scroll;
    UIListContent Content{Layout, Scroll};
    float DefaultMoveTime = 0.3f;
    bool ShouldPlaySe = false, EnablePlaySe = false;

protected:
    void OnStart() override { EnablePlaySe = true; }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void UpdateSnap();
    void PlayPageSe();
    Job GlideTo(Vec2 target, float seconds, Action done = {});

    Vec2 snapCompletePosition{};
    Job tween;
};

}  // namespace LocalApplication
