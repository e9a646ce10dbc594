// Column cells that rise from openings in the model's bottom.

#include <algorithm>
#include <set>
#include <span>

#include "geometry/vexa_math_helper.h"
#include "hollow/columns/bore_levels.h"
#include "hollow/columns/bottom_surface.h"
#include "hollow/columns/cell_surfaces.h"
#include "hollow/columns/column_tubes.h"
#include "hollow/columns/faces_cross.h"
#include "hollow/columns/outline_strip.h"
#include "hollow/dig_empty_base.h"
#include "hollow/wall/hollow.h"
#include "model/model_base.h"

namespace {

Hollow::Paths takePaths(HollowMaxFinalPath& record) {
    HollowMaxFinalPath taken = std::move(record);
    for (const Hollow::Paths& holes : taken.holes) taken.paths.insert(taken.paths.end(), holes.begin(), holes.end());
    return std::move(taken.paths);
}

void raiseFromFoot(HollowHexPaths& tube) {
    tube.paths.push_back(tube.paths.front());
    tube.marks.push_back(tube.marks.front());
    tube.wholes.push_back(tube.wholes.front());
    tube.zs.push_back(static_cast<float>(tube.zs.front() + kShallowestOpenCell));
}

/// Counts the columns left without a cell by what kept each of their feet from one.
void countColumnsKeptOff(DigEmptyBase& task, const ColumnTubes& growth,
                         std::span<const std::pair<std::int32_t, BottomSurface::Footing>> keptOff,
                         std::span<const std::int32_t> roundHoles) {
    std::set<std::pair<std::int32_t, BottomSurface::Footing>> counted;
    for (const auto& [column, footing] : keptOff) {
        if (growth.hasTube(column) || !counted.emplace(column, footing).second) continue;
        switch (footing) {
            case BottomSurface::Footing::OffBase:
                ++task.columnsOffFlatBase;
                break;
            case BottomSurface::Footing::OnRim:
                ++task.columnsOnRim;
                break;
            case BottomSurface::Footing::UnderSide:
                ++task.columnsUnderSide;
                break;
            case BottomSurface::Footing::Covered:
                break;
        }
    }
    const std::set<std::int32_t> aroundHoles(roundHoles.begin(), roundHoles.end());
    task.columnsRoundHoles += static_cast<std::int32_t>(
        std::ranges::count_if(aroundHoles, [&](std::int32_t column) { return !growth.hasTube(column); }));
}

/// Whether the band from a cell's foot to its first layer passes through a face of the base.
bool leansThroughBase(const HollowHexPaths& tube, const std::vector<DigEmptyTri>& base,
                      const std::vector<PlanBox>& baseBoxes) {
    std::vector<DigEmptyTri> band;
    OutlineStrip(tube.paths[0], tube.zs[0], tube.paths[1], tube.zs[1], tube.marks[0], tube.marks[1]).appendTo(band);
    for (const DigEmptyTri& face : band) {
        const PlanBox box = PlanBox::of(face);
        for (std::size_t k = 0; k < base.size(); ++k) {
            if (box.meets(baseBoxes[k]) && facesCross(face, base[k])) return true;
        }
    }
    return false;
}

/// The cell rises from its foot with the foot's outline to `z` before it follows the cavity.
void standUprightTo(HollowHexPaths& tube, float z) {
    tube.paths.insert(tube.paths.begin() + 1, tube.paths.front());
    tube.marks.insert(tube.marks.begin() + 1, tube.marks.front());
    tube.wholes.insert(tube.wholes.begin() + 1, tube.wholes.front());
    tube.zs.insert(tube.zs.begin() + 1, z);
}

/// A little more than the rounding of the boolean that cuts the feet, in grid units.
constexpr double kFootRounding = 2;

/// What is left of the base once the wall, and a little more, is taken off its outer rims alone, not round its holes.
/// A point where a foot meets the edge of the base less the wall lies on the wall round a hole when it lies in this.
ClipperLib::Paths insideOfOuterWall(const std::vector<std::vector<FVector2D>>& outlines, float wallThickness) {
    std::vector<std::vector<FVector2D>> outer;
    std::ranges::copy_if(outlines, std::back_inserter(outer), [](const std::vector<FVector2D>& outline) {
        return VexaMathHelper::area2(toColumnGrid(outline)) >= 0;
    });
    return insideOfWall(outer, static_cast<float>(wallThickness + kFootRounding / kColumnScale));
}

/// Whether a point of the foot that is no corner of its column lies within `inside`, counted by winding.
bool meetsHole(const ColumnTubes::Piece& foot, const ClipperLib::Paths& inside) {
    for (std::size_t k = 0; k < foot.outline.size(); ++k) {
        if (foot.marks[k] != HollowHexPaths::kNoCorner) continue;
        const ClipperLib::IntPoint point(foot.outline[k].x, foot.outline[k].y);
        int winding = 0;
        for (const ClipperLib::Path& path : inside) {
            if (ClipperLib::PointInPolygon(point, path) != 0) winding += ClipperLib::Orientation(path) ? 1 : -1;
        }
        if (winding > 0) return true;
    }
    return false;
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
    // Over an open bottom the layers are spread from the cut rather than from the middle, yet at some heights of the
    // model one of them still ends a rounding short of a bore's centre, as over a closed bottom.
    layOnBoreLevels(*this, layers);
    cavityPaths.clear();

    // Every cell starts at the lowest point. Under a foot off the flat base the model's bottom lies higher, so that
    // cell would hang below the model, its walls through the model's bottom; such a foot gets no cell. Nor does a foot
    // that runs along the rim of the base, where its wall would lie on the model's side, nor one over which the side
    // comes in below the cell's first layer (`BottomSurface::footingOf` tells these), nor one round a hole of the base,
    // which no wall of the cell would enclose and its top would lie across (`ColumnTubes::piecesOf` leaves it out).
    const float feetTop = std::max(layers.front().z, static_cast<float>(lowest + kShallowestOpenCell));
    BottomSurface bottom(*this, feetTop);
    std::vector<std::int32_t> roundHoles;
    const std::vector<ColumnTubes::Piece> feet = growth.piecesOf(footprint, /*evenNested=*/true, &roundHoles);
    std::vector<std::pair<std::int32_t, BottomSurface::Footing>> keptOff;
    std::vector<const ColumnTubes::Piece*> footOfTube;  // by tube
    for (const ColumnTubes::Piece& foot : feet) {
        const BottomSurface::Footing footing = bottom.footingOf(foot.outline);
        if (footing != BottomSurface::Footing::Covered) {
            keptOff.emplace_back(foot.column, footing);
        } else if (growth.startTube(foot, lowest)) {
            bottom.cutOut(foot.outline);
            footOfTube.push_back(&foot);
        }
    }
    countColumnsKeptOff(*this, growth, keptOff, roundHoles);
    if (growth.tubes.empty()) {
        if (!feet.empty()) {
            const bool flatOrRim = columnsOffFlatBase + columnsOnRim > 0;
            if (columnsUnderSide > 0) {
                lackAtBase(flatOrRim ? OpenCellsLack::SideAndMore : OpenCellsLack::Side);
            } else if (columnsOnRim == 0) {
                lackAtBase(OpenCellsLack::FlatBase);
            } else {
                lackAtBase(columnsOffFlatBase == 0 ? OpenCellsLack::Rim : OpenCellsLack::FlatBaseAndRim);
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
    // Where a foot reaches the wall kept round a hole of the base, the cavity just above it leaves the cell the same
    // outline, folded round that wall or split by it, so that the cell ends at its foot, a dent in a column left solid.
    const auto isHole = [](const std::vector<FVector2D>& outline) {
        return VexaMathHelper::area2(toColumnGrid(outline)) < 0;
    };
    if (std::ranges::any_of(bottomCutPaths, isHole) && !std::ranges::all_of(growth.tubes, reachesCavity)) {
        const ClipperLib::Paths besideHoles = insideOfOuterWall(bottomCutPaths, wallThickness);
        for (std::size_t t = 0; t < growth.tubes.size(); ++t) {
            if (!reachesCavity(growth.tubes[t]) && meetsHole(*footOfTube[t], besideHoles)) ++columnsRoundHoles;
        }
    }

    CellSurfaces surfaces(*this, columns, tris);
    // Every tube keeps its foot, so none is left without a layer, as one that split where it started would be: the
    // wall's layers lie above the bottom cut, and the cap lowers only the top one, to above the one below it, so no
    // layer lies at the height of the feet.
    // Where the base is not flat, its faces round a foot lie up to the flat base's height above the foot, and a cell
    // whose outline widens towards its first layer leans out through them: that cell stands upright to that height
    // first.
    std::vector<DigEmptyTri> baseFaces;
    bottom.appendTo(baseFaces);
    std::vector<PlanBox> baseBoxes;
    std::ranges::transform(baseFaces, std::back_inserter(baseBoxes), &PlanBox::of);
    const auto uprightTop = static_cast<float>(lowest + kBaseHeight);
    for (HollowHexPaths& tube : growth.tubes) {
        if (tube.zs.size() == 1) raiseFromFoot(tube);
        if (uprightTop < tube.zs[1] && leansThroughBase(tube, baseFaces, baseBoxes)) standUprightTo(tube, uprightTop);
        surfaces.addCell(tube, CellSurfaces::Foot::Open);
    }
    surfaces.finishSides();
    tris.insert(tris.end(), baseFaces.begin(), baseFaces.end());
}
