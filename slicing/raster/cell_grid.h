#pragma once

#include <array>
#include <cstdint>

#include "foundation/math/bound_box.h"
#include "foundation/numeric_cast.h"

using SlicePairDouble = DVector2D;

/// A place on the boundary of a cell. Corners are numbered 0 bottom left, 1 top left, 2 bottom right, 3 top right.
enum class GridCellSide : std::int8_t { Left, Right, Bottom, Top, Corner0, Corner1, Corner2, Corner3 };

/// The pixels laid over the platform, in mm. Columns grow with x; row 0 lies at the largest y.
struct CellGrid {
    CellGrid() = default;
    CellGrid(const BoundBox2D& box, int columns, int rows)
        : cellWidth(static_cast<double>(box.size().x) / columns),
          cellHeight(static_cast<double>(box.size().y) / rows),
          halfCellWidth(0.5 * cellWidth),
          halfCellHeight(0.5 * cellHeight),
          nx(columns),
          ny(rows),
          origin(box.min.x, box.max.y),
          cellArea(cellWidth * cellHeight) {}

    /// The cell of a point: truncated toward zero, and not held inside the grid.
    PairInt cellOf(const FVector2D& point) const {
        return {truncateTo((point.x - origin.x) / cellWidth), truncateTo((origin.y - point.y) / cellHeight)};
    }
    SlicePairDouble centre(int column, int row) const {
        return {origin.x + (column + 0.5) * cellWidth, origin.y - (row + 0.5) * cellHeight};
    }

    /// By corner number; corners 0 and 3 are the cell's bounds.
    std::array<SlicePairDouble, 4> corners(int column, int row) const {
        const auto [x, y] = centre(column, row);
        return {{{x - halfCellWidth, y - halfCellHeight},
                 {x - halfCellWidth, y + halfCellHeight},
                 {x + halfCellWidth, y - halfCellHeight},
                 {x + halfCellWidth, y + halfCellHeight}}};
    }

    double cellWidth = 0;
    double cellHeight = 0;
    double halfCellWidth = 0;
    double halfCellHeight = 0;
    int nx = 0;
    int ny = 0;
    /// The top left corner.
    FVector2D origin;
    double cellArea = 0;
};
