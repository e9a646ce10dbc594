// What the task does for column infill before and after the inner wall.

#include <cmath>

#include "hollow/dig_empty_base.h"
#include "hollow/lattice/column_prepro.h"
#include "hollow/lattice/fill_inner_cross.h"
#include "model/model_base.h"

namespace {

constexpr double kMostColumns = 100'000;

}  // namespace

int DigEmptyBase::columnCornerCount() const {
    return infillKind == InfillKind::HexColumns ? kHexagonCorners : kSquareCorners;
}

std::shared_ptr<ColumnPreproOp> DigEmptyBase::columnPrepass() const {
    if (infillKind == InfillKind::HexColumns) return HexPreproOp::GetInstance();
    return QuadPreproOp::GetInstance();
}

bool DigEmptyBase::checkColumnSettings() {
    const auto prepass = columnPrepass();
    if (modelIndex < 0) return refuse("No columns have been laid out for this model.");
    if (!(prepass->colSize > 0 && std::isfinite(prepass->colSize))) return refuse("The column size must be above 0.");
    if (!(prepass->shrinkRatio() > 0 && prepass->shrinkRatio() < 1)) {
        return refuse("The gap must be above 0 and smaller than the distance between two columns.");
    }
    if (sideHolesEnabled && !(sideHoleSize >= 0.01f)) return refuse("The side hole size must be at least 0.01 mm.");

    // A column takes four cells, and those of hexagons shrink with `cellsPerWall`.
    const double finer = infillKind == InfillKind::HexColumns ? std::max(1.0, cellsPerWall / 2.0) : 1;
    const FVector3D extent = workModel->maxPnt - workModel->minPnt;
    const double columns = (extent.x * finer / prepass->cellX + 8) * (extent.y * finer / prepass->cellY + 8) / 4;
    if (!(columns <= kMostColumns)) return refuse("The columns are too small for this model.");  // NaN too
    return true;
}

DVector3D DigEmptyBase::columnCellSizes() const {
    const float base = columnPrepass()->colBase[modelIndex];
    if (infillKind == InfillKind::SquareColumns) return {base, base, base};
    const double depth = base / static_cast<float>(cellsPerWall);
    const double width = HexPreproOp::cellWidthFor(depth);
    return {width, depth, (width + depth) / 2};
}

void DigEmptyBase::collectColumnTris_(std::vector<DigEmptyTri>& out) {
    const auto prepass = columnPrepass();
    const PairInt start = prepass->startCells[modelIndex];
    std::vector<HexColInfo> columns;
    if (infillKind == InfillKind::HexColumns) {
        FillInnerCross().hexPreview(grid.get(), start.x, start.y, prepass->shrinkRatio(), columns);
    } else {
        FillInnerCross().quadPreview(grid.get(), start.x, start.y, prepass->shrinkRatio(), columns);
    }
    if (openBottomColumns) {
        genHexTris_bottom_(columns, out);
    } else {
        genHexTris_inner_(columns, out);
    }
}
