// Column cells inside a closed cavity.

#include <algorithm>

#include "hollow/columns/bore_levels.h"
#include "hollow/columns/cell_surfaces.h"
#include "hollow/columns/column_tubes.h"
#include "hollow/dig_empty_base.h"
#include "hollow/wall/hollow.h"
#include "model/model_base.h"

void DigEmptyBase::genHexTris_inner_(const std::vector<HexColInfo>& columns, std::vector<DigEmptyTri>& tris) {
    if (columns.empty()) return;
    std::vector<CavityLayer> layers = takeCavityLayers(
        hollow->finalPathRecords, [](HollowFinalPaths& record) { return std::exchange(record.paths, {}); });
    // Where the wall found no cavity, it tells why.
    const auto holdsCavity = [](const CavityLayer& layer) { return !layer.paths.empty(); };
    const bool hasCavity = std::ranges::any_of(layers, holdsCavity);
    const bool capped = capLayers(layers, columnCapHeight + workModel->minPnt.z);
    // A cell spans two layers at least.
    if (hasCavity && (!capped || std::ranges::count_if(layers, holdsCavity) < 2)) {
        closedCellsLack = ClosedCellsLack::Layers;
    }
    if (!capped) return;
    layOnBoreLevels(*this, layers);

    cavityPaths.clear();
    if (const int mode = static_cast<int>(hollowMode); mode == 3 || mode == 4) {
        for (const CavityLayer& layer : layers) cavityPaths.push_back({.z = layer.z});
        genCavityPaths_concur_();
    }

    ColumnTubes growth(*this, columns);
    growth.grow(growth.columnOutlines(), std::move(layers), ColumnTubes::Start::Anywhere);
    const auto spansLayers = [](const HollowHexPaths& tube) { return tube.zs.size() >= 2; };
    if (hasCavity && closedCellsLack == ClosedCellsLack::Nothing) {
        if (!growth.metCorner) {
            closedCellsLack = ClosedCellsLack::Corners;
        } else if (std::ranges::none_of(growth.tubes, spansLayers)) {
            closedCellsLack = ClosedCellsLack::Tubes;
        }
    }

    CellSurfaces surfaces(*this, columns, tris);
    bool anyCell = false;
    for (const HollowHexPaths& tube : growth.tubes) {
        if (!spansLayers(tube) || !(cavityPaths.empty() || checkCavitySpecify_(tube))) continue;
        surfaces.addCell(tube, CellSurfaces::Foot::Closed);
        anyCell = true;
    }
    if (hasCavity && closedCellsLack == ClosedCellsLack::Nothing && !anyCell) {
        closedCellsLack = ClosedCellsLack::Record;
    }
    surfaces.finishSides();
}
