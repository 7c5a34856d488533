// The cells of a recycling list: as many as one view shows, and a spare line. As the content moves, those
// that leave on one side come in on the other, and the owner is told what each is to show now.
#pragma once

#include "foundation/list/UIListLayout.h"
#include "foundation/list/UIListScroll.h"
#include "foundation/scene/AnyObject.h"
#include "platform/scene/Stream.h"

namespace LocalApplication {

class ScrollController2;

struct ListCellUpdateEvent {
    // Beyond the data for a cell that only fills up the last line; that one is hidden.
    int index;
    Ref<SceneObject> cell;
};

class UIListContent {
public:
    UIListContent(const UIListLayout& layout, const UIListScroll& scroll) : layout(layout), scroll(scroll) {}

    // The object that the cells are copies of. It is hidden.
    void SetCellPrototype(AnyObject prototype);
    SceneObject* CellPrototype() const { return cellPrototype; }
    Vec2 GetCellSize() const { return cellPrototype->Ui().sizeDelta; }
    Stream<ListCellUpdateEvent> OnUpdateItem() const { return onUpdateItem.AsStream(); }

    // Starts from the first entry. Cells that exist already are used again.
    void Init(ScrollController2& view);
    void CreateAllCell(ScrollController2& view);
    void InitAllCell(ScrollController2& view, CellIndex firstIndex = {});

    // A frame's work: the two below.
    void OnUpdate(ScrollController2& view);
    // Brings endless content that has passed either end back by its own length.
    void UpdateContentPosition(ScrollController2& view) const;
    void UpdateCellsPosition(ScrollController2& view);

    static bool IsContentTweeing(const ScrollController2& view);
    void ShowlInfo() const {}

private:
    bool EveryCellExists() const { return !scroll.isInfinityScroll && layout.cellInView >= layout.cellMax; }
    void UpdateCellsPositionVertical(SceneObject& cells, int first);
    void UpdateCellsPositionGrid(SceneObject& cells, CellIndex first);
    // Moves a cell to another place among its siblings, and then shows it at `index`.
    void Recycle(SceneObject& cells, int from, int to, CellIndex index) const;
    void Place(SceneObject& cell, CellIndex index) const;

    const UIListLayout& layout;
    const UIListScroll& scroll;
    Ref<SceneObject> cellPrototype;
    CellIndex currentFirstIndex{};
    Subject<ListCellUpdateEvent> onUpdateItem;
};

}  // namespace LocalApplication
