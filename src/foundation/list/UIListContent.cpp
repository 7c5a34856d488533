/*
 * Shows a long list with a small pool of cells by moving those that leave the view to the other
 * end, unless every entry has a cell of its own. Init fills the pool and places it from the first
 * entry. After that, OnUpdate wraps the position of an endless list and then recycles cells by
 * comparing the new first index with currentFirstIndex. Sibling order follows index order, and the
 * recycling relies on it.
 */
#include "foundation/list/UIListContent.h"

#include "foundation/list/ScrollController2.h"
#include "foundation/util/Numbers.h"

namespace LocalApplication {

void UIListContent::SetCellPrototype(AnyObject prototype) {
    if (prototype) prototype->SetActive(false);
    cellPrototype = static_cast<SceneObject*>(prototype);
}

void UIListContent::Init(ScrollController2& view) {
    view.ContentPosition() = {};
    CreateAllCell(view);
    InitAllCell(view);
}

// Cells from an earlier Init are kept, so a new prototype shapes just the clones made after it.
void UIListContent::CreateAllCell(ScrollController2& view) {
    SceneObject& cells = *view.content;
    const int count = EveryCellExists() || layout.cellMax == 0 ? layout.cellMax : layout.cellInView;
    while (cells.ChildCount() < count) cellPrototype->Clone(&cells).SetActive(true);
    while (cells.ChildCount() > count) {
        SceneObject& surplus = cells.Child(count);
        surplus.SetActive(false);
        // Taken out of the content before Destroy, so that ChildCount drops within this loop
        // however soon the object goes.
        surplus.SetParent(&view.Object());
        surplus.Destroy();
    }
    currentFirstIndex = {};
}

void UIListContent::InitAllCell(ScrollController2& view, CellIndex firstIndex) {
    // With a column of 3, a pooled row has 4 cells, and k = 6 goes to column 2 of row 1. The floor
    // of 1 keeps the division valid when there are no columns.
    const int perRow = std::max(EveryCellExists() ? layout.columnMax : layout.column + 1, 1);
    currentFirstIndex = firstIndex;
    for (int k = 0; SceneObject * cell : view.content->Children()) {
        Place(*cell, firstIndex + (layout.listType == ListType::Grid ? CellIndex(k % perRow, k / perRow)
                                                                     : CellIndex(k, 0)));
        ++k;
    }
}

void UIListContent::OnUpdate(ScrollController2& view) {
    UpdateContentPosition(view);
    UpdateCellsPosition(view);
}

void UIListContent::UpdateContentPosition(ScrollController2& view) const {
    // A glide has a fixed start and target and would overwrite a jump at its next step, so
    // wrapping waits until it is over.
    if (!scroll.isInfinityScroll || view.IsDrag() || scroll.IsDrag || IsContentTweeing(view)) return;
    const Vec2 length = view.content->Ui().sizeDelta, window = view.Object().Ui().sizeDelta;
    // Without the padding, which does not repeat.
    const Vec2 period = layout.CalcContentXY({layout.columnMax, layout.rowMax});
    Vec2& position = view.ContentPosition();
    if (position.y > length.y || position.y < -window.y) position.y = Util::Modf2(position.y, period.y);
    if (position.x > window.x || position.x < -length.x) position.x = Util::Modf2(position.x, period.x);
}

void UIListContent::UpdateCellsPosition(ScrollController2& view) {
    if (EveryCellExists() || view.content->ChildCount() == 0) return;
    const CellIndex first = layout.CalcPreferredFirstIndex(view, scroll.isInfinityScroll);
    if (layout.listType == ListType::Grid)
        UpdateCellsPositionGrid(*view.content, first);
    else
        UpdateCellsPositionVertical(*view.content, first.x);
    currentFirstIndex = first;
}

bool UIListContent::IsContentTweeing(const ScrollController2& view) {
    return view.IsContentTweening();
}

// However far the jump, no cell moves twice.
void UIListContent::UpdateCellsPositionVertical(SceneObject& cells, int first) {
    const int pool = cells.ChildCount();
    const int current = currentFirstIndex.x;
    // With 10 cells from 0, going to 3 moves the front cell to the back for 10, 11 and 12, and
    // going to 50 places 50 to 59. The second loop does the same backwards.
    for (int index = std::max(current + pool, first); index < first + pool; ++index)
        Recycle(cells, 0, pool - 1, {index, 0});
    for (int index = std::min(current, first + pool) - 1; index >= first; --index)
        Recycle(cells, pool - 1, 0, {index, 0});
}

// The cells are kept row by row. Columns shift first, then rows.
void UIListContent::UpdateCellsPositionGrid(SceneObject& cells, CellIndex first) {
    // The sibling arithmetic below needs exactly width * height children.
    const int width = layout.column + 1, height = layout.row + 1, last = cells.ChildCount() - 1;
    CellIndex at = currentFirstIndex;
    for (; at.x < first.x; ++at.x)
        for (int i = 0; i < height; ++i)
            Recycle(cells, width * i, width * i + width - 1, at + CellIndex(width, i));
    for (; at.x > first.x; --at.x)
        for (int i = 0; i < height; ++i)
            Recycle(cells, width * i + width - 1, width * i, at + CellIndex(-1, i));
    for (; at.y < first.y; ++at.y)
        for (int j = 0; j < width; ++j) Recycle(cells, 0, last, at + CellIndex(j, height));
    // Right to left, because each cell goes to the front: placing columns 3, 2, 1, 0 leaves them
    // in the order 0, 1, 2, 3.
    for (; at.y > first.y; --at.y)
        for (int j = width - 1; j >= 0; --j) Recycle(cells, last, 0, at + CellIndex(j, -1));
}

void UIListContent::Recycle(SceneObject& cells, int from, int to, CellIndex index) const {
    SceneObject& cell = cells.Child(from);
    cell.SetSiblingIndex(to);
    Place(cell, index);
}

// Cells past the data are hidden but still published: with a dataMax of 10, a subscriber can be
// handed index 10 or more.
void UIListContent::Place(SceneObject& cell, CellIndex index) const {
    layout.SetCellTransform(cell, index);
    const int dataIndex = layout.CalcCellDataIndex(index);
    cell.SetActive(dataIndex < layout.dataMax);
    onUpdateItem.Publish({dataIndex, &cell});
}

}  // namespace LocalApplication
