// Finds the cavity in the cell grid: floods the outside, then peels the wall off what is left.

#include <algorithm>

#include "hollow/dig_empty_base.h"

namespace {

using Grid = GridFastTempl<DigEmptyCellType>;
using Cells = std::vector<std::int64_t>;

constexpr int kFewestCells = 10;  // along each axis

/// Closes the six outer faces, so that every cell that a flood enters has all its neighbours.
void fence(Grid& grid) {
    for (int x = 0; x < grid.nx; ++x) {
        for (int y = 0; y < grid.ny; ++y) {
            DigEmptyCellType* line = &grid.cells[grid.indexOf(x, y, 0)];
            if (x == 0 || x == grid.nx - 1 || y == 0 || y == grid.ny - 1) std::fill_n(line, grid.nz, CellOutside);
            line[0] = line[grid.nz - 1] = CellOutside;
        }
    }
}

/// Gives the empty neighbours of `front` the mark, and appends them to `next`.
void advance(Grid& grid, const Cells& front, DigEmptyCellType mark, Cells& next) {
    const auto offsets = grid.neighbourOffsets();
    DigEmptyCellType* cells = grid.cells.data();
    for (const std::int64_t cell : front) {
        for (const std::int64_t offset : offsets) {
            if (cells[cell + offset] != CellEmpty) continue;
            cells[cell + offset] = mark;
            next.push_back(cell + offset);
        }
    }
}

}  // namespace

bool DigEmptyBase::markPeriphery_() {
    if (std::min({grid->nx, grid->ny, grid->nz}) < kFewestCells) return false;
    fence(*grid);
    Cells front{grid->indexOf(1, 1, 1), grid->indexOf(grid->nx - 2, grid->ny - 2, grid->nz - 2)};
    for (const std::int64_t seed : front) grid->cells[seed] = CellOutside;
    for (Cells next; !front.empty(); front.swap(next)) {
        throwIfStopped();
        next.clear();
        advance(*grid, front, CellOutside, next);
    }
    return true;
}

void DigEmptyBase::initWaitShrinkCells_() {
    for (std::int64_t cell = 0; cell < std::ssize(grid->cells); ++cell) {
        if (grid->cells[cell] == CellSurface) shrinkFront.push_back(cell);
    }
}

void DigEmptyBase::shrinkModelBoundCells_() {
    throwIfStopped();
    Cells next;
    advance(*grid, shrinkFront, CellFront, next);
    for (const std::int64_t cell : shrinkFront) grid->cells[cell] = CellOutside;
    shrinkFront = std::move(next);
}

void DigEmptyBase::processLastShrinkCells_() {
    const auto offsets = grid->neighbourOffsets();
    boundaryCells.clear();
    for (const std::int64_t cell : std::exchange(shrinkFront, {})) {
        if (std::ranges::any_of(offsets, [&](auto offset) { return grid->cells[cell + offset] == CellEmpty; })) {
            boundaryCells.push_back(cell);
        } else {
            grid->cells[cell] = CellOutside;
        }
    }
}
