// Column cells that rise from openings in the model's bottom.

#include <algorithm>

#include "geometry/vexa_math_helper.h"
#include "hollow/columns/bottom_surface.h"
#include "hollow/columns/cell_surfaces.h"
#include "hollow/columns/column_tubes.h"
#include "hollow/dig_empty_base.h"
#include "hollow/wall/hollow.h"
#include "model/model_base.h"

namespace {

constexpr double kShallowestCell = 0.1;  // mm

Hollow::Paths takePaths(HollowMaxFinalPath& record) {
    HollowMaxFinalPath taken = std::move(record);
    for (const Hollow::Paths& holes : taken.holes) taken.paths.insert(taken.paths.end(), holes.begin(), holes.end());
    return std::move(taken.paths);
}

void raiseFromFoot(HollowHexPaths& tube) {
    tube.paths.push_back(tube.paths.front());
    tube.marks.push_back(tube.marks.front());
    tube.wholes.push_back(tube.wholes.front());
    tube.zs.push_back(static_cast<float>(tube.zs.front() + kShallowestCell));
}

}  // namespace

void DigEmptyBase::genHexTris_bottom_(const std::vector<HexColInfo>& columns, std::vector<DigEmptyTri>& tris) {
    if (columns.empty()) return;
    if (bottomCutPaths.empty()) {
        // The cut finds nothing above a model lower than itself, however flat its base.
        openCellsLack = workModel->maxPnt.z <= bottomCutZ ? OpenCellsLack::Layers : OpenCellsLack::Base;
        return;
    }
    // What keeps the feet off the base is the reason only where the wall found a cavity for the cells to rise into:
    // elsewhere neither smaller columns nor a wider base would help, and the wall tells why, as for closed cells.
    const auto lackAtBase = [this](OpenCellsLack lack) {
        if (wallLack == WallLack::Nothing) openCellsLack = lack;
    };
    const ClipperLib::Paths base = insideOfWall(bottomCutPaths, wallThickness);
    if (base.empty()) {
        lackAtBase(OpenCellsLack::WideBase);
        return;
    }
    ColumnTubes growth(*this, columns);
    const ClipperLib::Paths footprint = clipEvenOdd(ClipperLib::ctIntersection, growth.columnOutlines(), base);

    const float lowest = workModel->minPnt.z;
    std::vector<CavityLayer> layers = takeCavityLayers(hollow->maxFinalPathRecords, takePaths);
    if (!capLayers(layers, columnCapHeight + lowest)) {
        openCellsLack = OpenCellsLack::Layers;
        return;
    }
    cavityPaths.clear();

    // Every cell starts at the lowest point. Under a foot off the flat base the model's bottom lies higher, so that
    // cell would hang below the model, its walls through the model's bottom; such a foot gets no cell. Nor does a foot
    // round a hole of the base, which no wall of the cell would enclose and its top would lie across, nor one that runs
    // along the rim of the base, where its wall would lie on the model's side.
    BottomSurface bottom(*this);
    const std::vector<ColumnTubes::Piece> feet = growth.piecesOf(footprint, /*evenNested=*/true);
    for (const ColumnTubes::Piece& foot : feet) {
        switch (bottom.footingOf(foot.outline)) {
            case BottomSurface::Footing::OffBase:
                ++feetOffFlatBase;
                break;
            case BottomSurface::Footing::OnRim:
                ++feetOnRim;
                break;
            case BottomSurface::Footing::Covered:
                if (growth.startTube(foot, lowest)) bottom.cutOut(foot.outline);
                break;
        }
    }
    if (growth.tubes.empty()) {
        if (!feet.empty()) {
            if (feetOnRim == 0) {
                lackAtBase(OpenCellsLack::FlatBase);
            } else {
                lackAtBase(feetOffFlatBase == 0 ? OpenCellsLack::Rim : OpenCellsLack::FlatBaseAndRim);
            }
        } else {
            lackAtBase(growth.holdsCorner(footprint) ? OpenCellsLack::FeetRoundHoles : OpenCellsLack::Corners);
        }
        return;
    }
    growth.grow(footprint, std::move(layers), ColumnTubes::Start::OnlyAtFeet);
    // Where the wall found no room for a cavity and no cell reaches into one, every cell would be a dent 0.1 mm deep
    // in a model left solid; the wall tells why.
    const auto reachesCavity = [](const HollowHexPaths& tube) { return tube.zs.size() >= 2; };
    if (wallLack != WallLack::Nothing && std::ranges::none_of(growth.tubes, reachesCavity)) return;

    CellSurfaces surfaces(*this, columns, tris);
    // Every tube keeps its foot, so none is left without a layer, as one that split where it started would be: the
    // wall's layers lie above the bottom cut, and the cap lowers only the top one, to above the one below it, so no
    // layer lies at the height of the feet.
    for (HollowHexPaths& tube : growth.tubes) {
        if (tube.zs.size() == 1) raiseFromFoot(tube);
        surfaces.addCell(tube, CellSurfaces::Foot::Open);
    }
    surfaces.finishSides();
    bottom.appendTo(tris);
}
