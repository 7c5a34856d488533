// A two-dimensional array, stored row by row, and the helpers that are particular to it.
#pragma once

#include <stdexcept>

#include "foundation/util/Arrays.h"

namespace LocalApplication {

template <class T>
class Grid {
public:
    Grid(int rows, int columns, const T& fill = {}) : rows(rows), columns(columns) {
        if (rows < 0 || columns < 0) throw std::out_of_range("a grid cannot have a negative size");
        cells.assign(static_cast<std::size_t>(rows) * columns, fill);
    }

    int Rows() const { return rows; }
    int Columns() const { return columns; }
    bool Contains(int row, int column) const {
        return row >= 0 && row < rows && column >= 0 && column < columns;
    }
    // Throws std::out_of_range outside the grid.
    decltype(auto) At(int row, int column) { return cells[Index(row, column)]; }
    decltype(auto) At(int row, int column) const { return cells[Index(row, column)]; }

    auto begin() { return cells.begin(); }
    auto end() { return cells.end(); }
    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

private:
    std::size_t Index(int row, int column) const {
        if (!Contains(row, column)) throw std::out_of_range("that cell is outside the grid");
        return static_cast<std::size_t>(row) * columns + column;
    }

    int rows, columns;
    std::vector<T> cells;
};

namespace Util {

template <class T>
bool IsValidIndex(const Grid<T>& a, int i, int j) {
    return a.Contains(i, j);
}

// Column j, kept within row i; -1 when that row has no cells.
template <class T>
int ClipIndex(const Grid<T>& a, int i, int j) {
    return a.Contains(i, 0) ? Clip(j, 0, a.Columns() - 1) : -1;
}

// Row i, up to and including column j.
inline int SumUntil(const Grid<int>& a, int i, int j) {
    const int last = ClipIndex(a, i, j);
    return last < 0 ? 0 : Sum({&a.At(i, 0), &a.At(i, last) + 1});
}

template <class T>
Grid<T> CreateFilled2dArray(int rows, int columns, const T& v) {
    return {rows, columns, v};
}

template <class T>
std::vector<T> ConvertSingleArray(const Grid<T>& grid) {
    return {grid.begin(), grid.end()};
}

// Nothing unless there are exactly m x n elements.
template <class T>
std::optional<Grid<T>> ConvertMatrix(const std::vector<T>& flat, int m, int n) {
    if (m < 0 || n < 0 || std::ssize(flat) != std::int64_t{m} * n) return std::nullopt;
    Grid<T> grid(m, n);
    std::copy(flat.begin(), flat.end(), grid.begin());
    return grid;
}

}  // namespace Util
}  // namespace LocalApplication
