/*
 * Turns counts, cell size and spacing into the numbers that a recycling list runs on, and places
 * its cells. The public Init forms only store what the caller knows. InitLayout then fills the
 * gaps from the view, and the other methods read its results, so it has to come first. The
 * position methods divide an offset of the content by the pitch, a cell and its gap, to find a
 * line. SetCellTransform goes the other way, from an index to a place, and CalcCellDataIndex leads
 * from an index to an entry.
 */
#include "foundation/list/UIListLayout.h"

#include <glm/common.hpp>

#include "foundation/scene/AnyObject.h"
#include "foundation/util/Numbers.h"
#include "platform/ui/ScrollView.h"

namespace LocalApplication {
namespace {

using Util::Clip;
using Util::Mod;

// Multiplies in 64 bits and clamps, so a huge grid ends at the largest int instead of overflowing.
int Product(std::int64_t a, std::int64_t b) {
    return static_cast<int>(Clip(a * b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Taking the remainder off first makes the division exact. With a remainder of 2, -7 by 3 becomes
// -9 / 3 = -3, where plain int division gives -2. A divisor of 0 or less gives 0.
int FloorDivide(int x, int by) {
    return by > 0 ? static_cast<int>((std::int64_t{x} - Mod(x, by)) / by) : 0;
}

// Rounds up by flooring the negated count: 7 cells in lines of 3 give -(-3) * 3 = 9.
int RoundUp(int count, int line) {
    return line > 0 ? Product(-FloorDivide(-count, line), line) : count;
}

Vec2 ContentPosition(const ScrollView& view) {
    return view.content->Ui().anchoredPosition;
}

}  // namespace

void UIListLayout::Init(ListType type, CellIndex inSight, CellIndex all, int count) {
    listType = type;
    column = inSight.x;
    row = inSight.y;
    columnMax = all.x;
    rowMax = all.y;
    dataMax = count;
}

void UIListLayout::InitVertical(int rows, int columns, int count) {
    Init(ListType::Vertical, {columns, rows}, {columns, Computed}, count);
}

void UIListLayout::InitHorizontal(int rows, int columns, int count) {
    Init(ListType::Horizontal, {columns, rows}, {Computed, rows}, count);
}

void UIListLayout::InitGridVertical(int rows, int columns, int count) {
    Init(ListType::Grid, {columns, rows}, {columns, Computed}, count);
}

void UIListLayout::InitGrid(int rows, int columns, int allRows, int allColumns) {
    Init(ListType::Grid, {columns, rows}, {allColumns, allRows}, Product(allRows, allColumns));
}

void UIListLayout::InitLayout(SceneObject& root, Vec2 templateSize) {
    const ScrollView& view = *Ref(root.FindInChildren<ScrollView>(Search::All));
    cellSize = templateSize;
    // A count that is set may change the cell or the view, while one left open is read off the
    // view as it stands.
    if (column > 0)
        Adjust(AxisX, column, adjustWidthType, root, view.Object());
    else
        column = CalcColumnInView(view.Object().Ui().Extent());
    if (row > 0)
        Adjust(AxisY, row, adjustHeightType, root, view.Object());
    else
        row = CalcRowInView(view.Object().Ui().Extent());
    // Needs the final row and column; the content size in turn needs the totals from here.
    CountCells();
    UpdateContentSize(view);
}

// Three cells with gaps of 10 have 20 in gaps. ResizeCell in a view of 350 makes each (350 - 20) /
// 3 = 110 long; ResizeView with cells of 100 sets view and root to 320.
void UIListLayout::Adjust(int axis, int cells, LayoutAdjustType type, SceneObject& root, SceneObject& view) {
    const float gaps = cellSpacing[axis] * (cells - 1);
    float& viewLength = view.Ui().sizeDelta[axis];
    if (type == LayoutAdjustType::ResizeView)
        root.Ui().sizeDelta[axis] = viewLength = cellSize[axis] * cells + gaps;
    if (type == LayoutAdjustType::ResizeCell) cellSize[axis] = (viewLength - gaps) / cells;
}

void UIListLayout::CountCells() {
    using enum ListType;
    // Across the direction of scrolling, a list has just the lines that are in sight.
    if (columnMax <= 0 && (listType == Vertical || (listType == Grid && rowMax <= 0))) columnMax = column;
    if (rowMax <= 0 && listType == Horizontal) rowMax = row;

    dataMax = std::max(dataMax, 0);
    cellMax = dataMax;
    // Fills up the last line: 10 entries in 3 columns give a cellMax of 12, and from that a rowMax
    // of 4.
    if (listType == Vertical || (listType == Grid && (column == columnMax || rowMax <= 0)))
        cellMax = RoundUp(dataMax, columnMax);
    if (listType == Horizontal || (listType == Grid && (row == rowMax || columnMax <= 0)))
        cellMax = RoundUp(dataMax, rowMax);
    if (rowMax <= 0) rowMax = FloorDivide(cellMax, columnMax);
    if (columnMax <= 0) columnMax = FloorDivide(cellMax, rowMax);

    // A spare line lets one cell leave while another enters. With 4 rows and 3 columns in sight, a
    // vertical list pools 5 * 3 = 15 cells, and a grid 5 * 4 = 20.
    const bool spareRow = listType == Vertical || listType == Grid,
               spareColumn = listType == Horizontal || listType == Grid;
    cellInView = Product(std::int64_t{row} + spareRow, std::int64_t{column} + spareColumn);
}

void UIListLayout::UpdateContentSize(const ScrollView& view) const {
    const Vec2 padding(viewPadding.left + viewPadding.right, viewPadding.top + viewPadding.bottom);
    // The last line has no gap after it, so one spacing comes off. The lower bound keeps an empty
    // list from getting a negative length.
    view.content->Ui().sizeDelta = glm::max(Vec2(columnMax, rowMax) * Pitch() - cellSpacing, 0.f) + padding;
}

Vec2 UIListLayout::InLines(Vec2 length) const {
    const Vec2 pitch = Pitch();
    return {pitch.x > 0 ? length.x / pitch.x : 0, pitch.y > 0 ? length.y / pitch.y : 0};
}

// Counts the worst case, with a cell cut off at either end: a view of 300, cells of 100 and gaps
// of 10 give 390 / 110, rounded up to 4.
int UIListLayout::CalcColumnInView(Vec2 viewSize) const {
    return Util::CeilToInt(InLines(cellSize + viewSize - cellSpacing).x);
}

int UIListLayout::CalcRowInView(Vec2 viewSize) const {
    return Util::CeilToInt(InLines(cellSize + viewSize - cellSpacing).y);
}

// Adding the spacing drops a line once its cell is out of sight, though its gap is not: with cells
// of 100 and gaps of 10, x = -100 already gives column 1.
int UIListLayout::CalcPreferredColumnX(float x) const {
    return Util::FloorToInt(InLines(cellSpacing - x).x);
}

int UIListLayout::CalcPreferredRowY(float y) const {
    return Util::FloorToInt(InLines(cellSpacing + y).y);
}

int UIListLayout::CalcPreferredFirstX(const ScrollView& view) const {
    return CalcPreferredColumnX(ContentPosition(view).x + viewPadding.left);
}

int UIListLayout::CalcPreferredFirstY(const ScrollView& view) const {
    return CalcPreferredRowY(ContentPosition(view).y - viewPadding.top);
}

int UIListLayout::CalcNearColumnX(float x) const {
    return Util::RoundToInt(InLines(cellSpacing - x).x);
}

int UIListLayout::CalcNearRowY(float y) const {
    return Util::RoundToInt(InLines(cellSpacing + y).y);
}

// Lists get a cell number, the first line times the cells in a line; grids get a column and row.
// Endless content skips the clamp, so its index may lie outside the data until CalcCellDataIndex
// wraps it.
CellIndex UIListLayout::CalcPreferredFirstIndex(const ScrollView& view, bool isInfinity) const {
    const auto upTo = [=](int first, int last) { return isInfinity ? first : Clip(first, 0, last); };
    const int firstColumn = CalcPreferredFirstX(view), firstRow = CalcPreferredFirstY(view);
    switch (listType) {
        case ListType::Vertical: return {upTo(Product(firstRow, column), dataMax - cellInView), 0};
        case ListType::Horizontal: return {upTo(Product(firstColumn, row), dataMax - cellInView), 0};
        case ListType::Grid:
            // The pool is one line larger than the view, hence the extra 1: of 10 columns with 3
            // in sight, the last possible first one is 6.
            return {upTo(firstColumn, columnMax - column - 1), upTo(firstRow, rowMax - row - 1)};
        case ListType::Unknown: break;
    }
    return {0, 0};
}

void UIListLayout::SetCellTransform(SceneObject& cell, CellIndex index) const {
    // A list's number becomes a column and row here: 7 in 3 columns is column 1, row 2.
    if (listType == ListType::Vertical) index = {Mod(index.x, column), FloorDivide(index.x, column)};
    if (listType == ListType::Horizontal) index = {FloorDivide(index.x, row), Mod(index.x, row)};

    UiRect& rect = cell.Ui();
    rect.anchorMin = rect.anchorMax = AnchorPoint(Anchor::UpperLeft);
    rect.sizeDelta = cellSize;
    const Vec2 corner = Vec2(index) * Pitch() + Vec2(viewPadding.left, viewPadding.top);
    // The pivot counts from the bottom but rows run down from the top, so its y is turned over,
    // and the final factor makes downward negative.
    rect.anchoredPosition = (corner + cellSize * Vec2(rect.pivot.x, 1 - rect.pivot.y)) * Vec2(1, -1);
}

int UIListLayout::CalcCellDataIndex(CellIndex index) const {
    if (listType != ListType::Grid) return Mod(index.x, cellMax);
    // Keeps an empty grid from a division by zero below.
    if (cellMax <= 0) return 0;
    // Wide, since a grid may hold more cells than an int can count.
    const std::int64_t remainder =
        (Mod(index.x, columnMax) + std::int64_t{Mod(index.y, rowMax)} * columnMax) % cellMax;
    return static_cast<int>(remainder < 0 ? remainder + cellMax : remainder);
}

}  // namespace LocalApplication
