// The cell grid of one model, and the infill that is laid out on it.

#include <algorithm>

#include "foundation/numeric_cast.h"
#include "hollow/dig_empty_base.h"
#include "hollow/lattice/fill_inner_cross.h"
#include "model/model_base.h"

namespace {

constexpr int kGridMargin = 3;  // cells
constexpr double kMostCells = 1 << 30;

using IntervalTable = FillInnerCross::IntervalTable;

IntervalTable emptyTable(int rows, int columns) { return IntervalTable(rows, IntervalTable::value_type(columns)); }

/// Where the lines along x, along y and along z enter and leave the cavity.
std::array<IntervalTable, 3> crossingTables(const FillInnerCross::Grid& grid,
                                            const std::vector<std::int64_t>& boundary) {
    std::array tables{emptyTable(grid.ny, grid.nz), emptyTable(grid.nx, grid.nz), emptyTable(grid.nx, grid.ny)};
    const auto offsets = grid.neighbourOffsets();
    for (const std::int64_t cell : boundary) {
        const auto x = static_cast<std::int32_t>(cell / grid.nyz);
        const auto y = static_cast<std::int32_t>(cell % grid.nyz / grid.nz);
        const auto z = static_cast<std::int32_t>(cell % grid.nz);
        const std::array lines{&tables[0][y][z], &tables[1][x][z], &tables[2][x][y]};
        const std::array positions{x, y, z};
        for (int face = 0; face < 6; ++face) {
            if (grid.cells[cell + offsets[face]] == CellEmpty) lines[face / 2]->push_back({positions[face / 2], face});
        }
    }
    return tables;
}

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

bool DigEmptyBase::findCavityCells() {
    const double cellCount = static_cast<double>(grid->nyz) * grid->nx;
    if (cellCount > kMostCells) return refuse("The model is too large for cross infill.");
    grid->cells.assign(static_cast<std::size_t>(cellCount), CellEmpty);
    {
        const RWMutex::WriteMutex lock(workModel->modelMutex);
        workModel->mesh.applyQuaternion(toDiagonal);
    }
    sampleHoriSlicerPaths_(workModel);
    sampleVertSlicerPaths_(workModel);
    if (!markPeriphery_()) return false;
    initWaitShrinkCells_();
    for (int pass = 0; pass < cellsPerWall; ++pass) shrinkModelBoundCells_();
    processLastShrinkCells_();
    return true;
}

void DigEmptyBase::collectInnerTris_(ModelBase* /*model*/, std::vector<DigEmptyTri>& out) {
    if (hasCrossInfill()) {
        collectCrossTris_(out);
    } else if (hasColumnInfill()) {
        collectColumnTris_(out);
    } else {
        return;
    }
    latticeTriCount = static_cast<std::int32_t>(out.size());
}

void DigEmptyBase::collectCrossTris_(std::vector<DigEmptyTri>& out) {
    FillInnerCross pillars;
    pillars.density = infillDensity;
    // Any further, and a pillar could come out through the surface.
    pillars.reachIntoWall = std::min<double>(pillars.reachIntoWall, cellsPerWall);

    if (const DetermHollowResultInfo* record = recordedCavities(); record && hollowMode == HollowMode::LatticeOnly) {
        selectAllShells(*record);
        pillars.speGrid = record->grid;
        pillars.speRotation = fromDiagonal;
        for (const HollowShellRecord& shell : record->shells) {
            pillars.speCellKeys.insert(pillars.speCellKeys.end(), shell.cellKeys.begin(), shell.cellKeys.end());
        }
        std::ranges::sort(pillars.speCellKeys);
    }
    auto [alongX, alongY, alongZ] = crossingTables(*grid, boundaryCells);
    pillars.fill(grid.get(), alongX, alongY, alongZ, out);
}
