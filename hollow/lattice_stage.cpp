// The cell grid of one model, and the infill that is laid out on it.

#include "foundation/numeric_cast.h"
#include "hollow/dig_empty_base.h"

namespace {

constexpr int kGridMargin = 3;  // cells

}  // namespace

void DigEmptyBase::layOutGrid(const BoundBox& box) {
    const double edge = wallThickness / static_cast<float>(cellsPerWall);
    const DVector3D cell = hasColumnInfill() ? columnCellSizes() : DVector3D(edge, edge, edge);
    grid = std::make_unique<GridFastTempl<DigEmptyCellType>>();
    grid->dx = cell.x;
    grid->dy = cell.y;
    grid->dz = cell.z;
    grid->layOut(box, kGridMargin, /*centred=*/true);

    cellSize = cell.x;
    bottomCutLayer = truncateTo((bottomCutZ - grid->origin.z) / cell.z);
    sampleStepD = cellSize * sampleStepFactor;
    sampleStep = static_cast<float>(sampleStepD);
}

void DigEmptyBase::collectInnerTris_(ModelBase* /*model*/, std::vector<DigEmptyTri>& out) {
    if (!hasColumnInfill()) return;
    collectColumnTris_(out);
    latticeTriCount = static_cast<std::int32_t>(out.size());
}
