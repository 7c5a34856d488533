// The geometry of a recycling list. Pairs are (x, y), or (column, row). The content's position is (0, 0) at
// the start, and goes to negative x and positive y as the list scrolls on.
#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Math.h"

class SceneObject;
class ScrollView;

namespace LocalApplication {

NAMED_ENUM(ListType, Unknown, Vertical, Horizontal, Grid);
// What gives way when a count of visible cells is set: nothing, the cell's size or the view's.
NAMED_ENUM(LayoutAdjustType, DoNothing, ResizeCell, ResizeView);

// A cell's column and row. A list that is no grid numbers its cells instead, and keeps that number in x.
using CellIndex = Size;

struct UIListLayout {
    static constexpr int Computed = -1;

    void InitVertical(int columns, int count) { InitVertical(Computed, columns, count); }
    void InitVertical(int rows, int columns, int count);
    void InitHorizontal(int rows, int count) { InitHorizontal(rows, Computed, count); }
    void InitHorizontal(int rows, int columns, int count);
    void InitGridVertical(int rows, int columns, int count);
    void InitGrid(int rows, int columns, int allRows, int allColumns);

    void ResizeCellWidthToAdjust() { adjustWidthType = LayoutAdjustType::ResizeCell; }
    void ResizeCellHeightToAdjust() { adjustHeightType = LayoutAdjustType::ResizeCell; }
    void ResizeViewWidthToAdjust() { adjustWidthType = LayoutAdjustType::ResizeView; }
    void ResizeViewHeightToAdjust() { adjustHeightType = LayoutAdjustType::ResizeView; }
    void SetCellSpacing(float x, float y) { cellSpacing = {x, y}; }
    void SetPadding(Margins padding) { viewPadding = padding; }
    void SetPadding(float left, float right, float top, float bottom) {
        viewPadding = {left, top, right, bottom};
    }
    // Half of each goes to either side.
    void SetPadding(int horizontal, int vertical) {
        SetPadding(horizontal / 2, horizontal / 2, vertical / 2, vertical / 2);
    }

    // Works out all that was left open, for the list whose top object is `root`.
    void InitLayout(SceneObject& root, Vec2 templateSize);
    void UpdateContentSize(const ScrollView& view) const;
    // How many cells a view of that size can show a part of.
    int CalcColumnInView(Vec2 viewSize) const;
    int CalcRowInView(Vec2 viewSize) const;
    bool IsNeedHorizontalBar() const { return column < columnMax; }
    bool IsNeedVerticalBar() const { return row < rowMax; }

    // From the content's position to the first line in sight, or to the nearest one. The forms that take the
    // view allow for the padding.
    int CalcPreferredColumnX(float x) const;
    int CalcPreferredRowY(float y) const;
    int CalcPreferredFirstX(const ScrollView& view) const;
    int CalcPreferredFirstY(const ScrollView& view) const;
    int CalcNearColumnX(float x) const;
    int CalcNearRowY(float y) const;
    CellIndex CalcNearGridPos(Vec2 position) const {
        return {CalcNearColumnX(position.x), CalcNearRowY(position.y)};
    }
    // The first cell that the pool should hold.
    CellIndex CalcPreferredFirstIndex(const ScrollView& view, bool isInfinity = false) const;

    // The content's position at which that line is the first.
    float CalcContentX(int firstColumn) const { return CalcContentXY({firstColumn, 0}).x; }
    float CalcContentY(int firstRow) const { return CalcContentXY({0, firstRow}).y; }
    Vec2 CalcContentXY(CellIndex first) const { return Vec2(first) * Pitch() * Vec2(-1, 1); }

    void SetCellTransform(SceneObject& cell, CellIndex index) const;
    // Indices beyond the data wrap around.
    int CalcCellDataIndex(CellIndex index) const;

    void ShowInfo() const {}

    ListType listType = ListType::Unknown;
    // In sight, and of all the data. What is 0 or less gets computed.
    int row = 0, column = 0;
    int rowMax = 0, columnMax = 0;
    int dataMax = 0;
    // Computed: the size of the pool, and the data rounded up to whole lines.
    int cellInView = 0, cellMax = 0;
    Vec2 cellSize{}, cellSpacing{};
    Margins viewPadding;
    LayoutAdjustType adjustWidthType = LayoutAdjustType::DoNothing;
    LayoutAdjustType adjustHeightType = LayoutAdjustType::DoNothing;

private:
    void Init(ListType type, CellIndex inSight, CellIndex all, int count);
    void Adjust(int axis, int cells, LayoutAdjustType type, SceneObject& root, SceneObject& view);
    void CountCells();
    Vec2 Pitch() const { return cellSize + cellSpacing; }
    // A length in columns and rows.
    Vec2 InLines(Vec2 length) const;
};

}  // namespace LocalApplication
