#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "geometry/row_sorter.h"
#include "slicing/raster/cell_grid.h"

/// Where a closed contour crosses the centre line of each pixel row. Tells exactly, and without walking the contour
/// again, whether the centre of a cell lies inside it.
class RowCrossings {
public:
    void assign(const std::vector<FVector2D>& contour, const CellGrid& grid);

    bool enclosesCentre(int column, int row) const {
        if (crossings.empty() || row < crossings.front().row || row > crossings.back().row) return false;
        const std::uint32_t* bounds = &rowStarts[row - crossings.front().row];
        const auto first = crossings.begin() + bounds[0];
        const auto beyond =
            std::ranges::upper_bound(first, crossings.begin() + bounds[1], column, {}, &Crossing::column);
        return (beyond - first) % 2 == 1;
    }

private:
    struct Crossing {
        int row;
        /// The first column whose centre lies beyond the contour.
        int column;
    };

    std::vector<Crossing> crossings;
    /// Where the crossings of each row begin, from the first crossed row to one past the last.
    std::vector<std::uint32_t> rowStarts;
    RowSorter<Crossing> sorter;
};
