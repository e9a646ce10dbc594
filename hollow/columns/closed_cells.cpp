// Column cells inside a closed cavity.

#include "hollow/columns/cell_surfaces.h"
#include "hollow/columns/column_tubes.h"
#include "hollow/dig_empty_base.h"
#include "hollow/wall/hollow.h"
#include "model/model_base.h"

void DigEmptyBase::genHexTris_inner_(const std::vector<HexColInfo>& columns, std::vector<DigEmptyTri>& tris) {
    if (columns.empty()) return;
    std::vector<CavityLayer> layers = takeCavityLayers(
        hollow->finalPathRecords, [](HollowFinalPaths& record) { return std::exchange(record.paths, {}); });
    if (!capLayers(layers, columnCapHeight + workModel->minPnt.z)) return;

    cavityPaths.clear();
    if (const int mode = static_cast<int>(hollowMode); mode == 3 || mode == 4) {
        for (const CavityLayer& layer : layers) cavityPaths.push_back({.z = layer.z});
        genCavityPaths_concur_();
    }

    ColumnTubes growth(*this, columns);
    growth.grow(growth.columnOutlines(), std::move(layers), ColumnTubes::Start::Anywhere);

    CellSurfaces surfaces(*this, columns, tris);
    for (const HollowHexPaths& tube : growth.tubes) {
        if (tube.zs.size() < 2) continue;
        if (cavityPaths.empty() || checkCavitySpecify_(tube)) surfaces.addCell(tube, CellSurfaces::Foot::Closed);
    }
    surfaces.finishSides();
}
