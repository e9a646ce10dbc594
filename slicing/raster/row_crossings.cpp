#include "slicing/raster/row_crossings.h"

#include <numeric>

namespace {

/// The first of `count` cells whose centre lies beyond `position`, which is measured in cells; `count` if none does.
int firstCentreBeyond(double position, int count) {
    return truncateTo(std::clamp(position + 0.5, 0.0, static_cast<double>(count)));
}

}  // namespace

void RowCrossings::assign(const std::vector<FVector2D>& contour, const CellGrid& grid) {
    crossings.clear();
    if (contour.empty()) return;

    const auto inCells = [&](const FVector2D& point) {
        const DVector2D offset = DVector2D(point) - DVector2D(grid.origin);
        return DVector2D(offset.x / grid.cellWidth, -offset.y / grid.cellHeight);
    };
    DVector2D previous = inCells(contour.back());
    for (const FVector2D& point : contour) {
        const DVector2D current = inCells(point);
        // Measured from the upper end, an edge gives the same crossings in both directions.
        const DVector2D& upper = previous.y < current.y ? previous : current;
        const DVector2D& lower = previous.y < current.y ? current : previous;
        const int endRow = firstCentreBeyond(lower.y, grid.ny);
        for (int row = firstCentreBeyond(upper.y, grid.ny); row < endRow; ++row) {
            const double x = upper.x + (lower.x - upper.x) * ((row + 0.5 - upper.y) / (lower.y - upper.y));
            crossings.push_back({row, firstCentreBeyond(x, grid.nx)});
        }
        previous = current;
    }
    if (crossings.empty()) return;

    sorter.sort(crossings, &Crossing::column);
    const int firstRow = crossings.front().row;
    rowStarts.assign(crossings.back().row - firstRow + 2, 0);
    for (const Crossing& crossing : crossings) ++rowStarts[crossing.row - firstRow + 1];
    std::partial_sum(rowStarts.begin(), rowStarts.end(), rowStarts.begin());
}
