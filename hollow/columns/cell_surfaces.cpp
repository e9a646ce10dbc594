#include "hollow/columns/cell_surfaces.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "geometry/vexa_math_helper.h"
#include "hollow/columns/bore_levels.h"
#include "hollow/columns/column_grid.h"
#include "hollow/columns/outline_strip.h"
#include "hollow/dig_empty_base.h"
#include "model/model_base.h"

namespace {

constexpr double kHoleRadiiPerPitch = 12;
constexpr int kCircleRefinements = 4;  // 64 points

/// The edge of an outline that is a whole side of its column, or -1.
int edgeAlong(const std::vector<std::int32_t>& marks, int side, int cornerCount) {
    const int count = static_cast<int>(marks.size());
    for (int k = 0; k < count; ++k) {
        if (marks[k] == side && marks[VexaMathHelper::nxtIdx(k, count)] == (side + 1) % cornerCount) return k;
    }
    return -1;
}

/// Where a cap has its corners: caps are cut into triangles on the column grid.
PairInt onCapGrid(const FVector2D& point) {
    return PairInt(static_cast<int>(std::lround(point.x * kColumnScale)),
                   static_cast<int>(std::lround(point.y * kColumnScale)));
}

/// Where the face has an edge between `a` and `b`, either way round, splits it at `points` along that edge into a fan
/// from its third corner, in its own turn. The first piece takes the face's place; the others are appended. False where
/// the face has no such edge.
bool splitAlong(std::vector<DigEmptyTri>& tris, std::size_t face, const FVector3D& a, const FVector3D& b,
                const std::vector<FVector3D>& points) {
    DigEmptyTri split = tris[face];
    const std::array corners = {split.pnt0, split.pnt1, split.pnt2};
    int first = 0;
    while (first < 3 && !((corners[first] == a && corners[(first + 1) % 3] == b) ||
                          (corners[first] == b && corners[(first + 1) % 3] == a))) {
        ++first;
    }
    if (first == 3) return false;
    const FVector3D start = corners[first], end = corners[(first + 1) % 3], apex = corners[(first + 2) % 3];
    const auto planar = [](const FVector3D& point) { return FVector2D(point.x, point.y); };
    std::vector<FVector3D> along;
    for (const FVector3D& point : points) {
        if (planar(point) != planar(start) && planar(point) != planar(end)) along.push_back(point);
    }
    std::ranges::sort(along, {}, [&](const FVector3D& point) { return (planar(point) - planar(start)).length(); });
    FVector3D previous = start;
    for (std::size_t k = 0; k <= along.size(); ++k) {
        const FVector3D next = k < along.size() ? along[k] : end;
        split.pnt0 = std::exchange(previous, next);
        split.pnt1 = next;
        split.pnt2 = apex;
        if (k == 0) {
            tris[face] = split;
        } else {
            tris.push_back(split);
        }
    }
    return true;
}

}  // namespace

CellSurfaces::CellSurfaces(DigEmptyBase& task, const std::vector<HexColInfo>& columns, std::vector<DigEmptyTri>& tris)
    : task_(task), columns_(columns), tris_(tris), cornerCount_(task.columnCornerCount()), waiting_(columns.size()) {}

void CellSurfaces::addCell(const HollowHexPaths& tube, Foot foot) {
    task_.throwIfStopped();
    const auto cap = [&](std::size_t layer, float normalZ) {
        const Cap end{&tube.paths[layer], &tube.marks[layer], tube.zs[layer], normalZ, tube.colIdx};
        if (task_.sideHolesEnabled) {
            caps_.push_back(end);
        } else {
            addCap(end);
        }
    };
    cap(tube.zs.size() - 1, -1);
    if (foot == Foot::Closed) cap(0, 1);

    Sides openBelow;
    openBelow.fill(foot == Foot::Open);
    for (std::size_t lower = 0; lower + 1 < tube.zs.size(); ++lower) {
        const Sides held = addBand(tube, lower);
        for (int side = 0; side < cornerCount_; ++side) {
            if (held[side]) {
                HollowHexSidePart part = sidePart(tube, lower, side);
                part.openBelow = openBelow[side];
                part.openAbove = true;
                waiting_[tube.colIdx].sideParts[side].push_back(part);
            } else {
                closeAbove(tube.colIdx, side);
            }
        }
        openBelow = held;
    }
    for (int side = 0; side < cornerCount_; ++side) closeAbove(tube.colIdx, side);
}

// Cut pieces can be slivers along a wall that is nearly straight, where cutting ears without looking into them would
// lay faces over each other. On the grid that cut them, the cap has exactly the corners of the outline, and the points
// where side holes end on its level, which its faces keep as the holes have them. A hole's point that falls on a grid
// point of the cap's, as one end of a bore's chord shorter than a grid unit does, splits the face along that edge.
void CellSurfaces::addCap(const Cap& cap) {
    std::vector<PairInt>& ring = capRing_.emplace_back();
    const CapHoleEnds holes = ringWithHoleEnds(cap, ring);
    const std::size_t first = tris_.size();
    appendCapFaces(cap, holes);
    // The face along such an edge takes them, as the hole's own faces have them.
    for (const auto& [vertex, points] : holes.crowded) {
        const FVector3D from = holes.at(ring[vertex], cap.z), to = holes.at(ring[(vertex + 1) % ring.size()], cap.z);
        std::size_t face = first;
        while (face < tris_.size() && !splitAlong(tris_, face, from, to, points)) ++face;
    }
    capRing_.clear();
}

CellSurfaces::CapHoleEnds CellSurfaces::ringWithHoleEnds(const Cap& cap, std::vector<PairInt>& ring) const {
    const std::vector<FVector2D>& outline = *cap.outline;
    CapHoleEnds holes;
    const int count = static_cast<int>(outline.size());
    for (int k = 0; k < count; ++k) {
        ring.push_back(onCapGrid(outline[k]));
        const PairInt nextCorner = onCapGrid(outline[VexaMathHelper::nxtIdx(k, count)]);
        for (const FVector3D& point : holeEndsAlong(cap, k)) {
            const PairInt gridPoint = onCapGrid({point.x, point.y});
            if (gridPoint == ring.back() || gridPoint == nextCorner) {
                if (holes.crowded.empty() || holes.crowded.back().first != ring.size() - 1) {
                    holes.crowded.push_back({ring.size() - 1, {}});
                }
                holes.crowded.back().second.push_back(point);
                continue;
            }
            ring.push_back(gridPoint);
            holes.inRing.emplace_back(gridPoint, point);
        }
    }
    return holes;
}

std::vector<FVector3D> CellSurfaces::holeEndsAlong(const Cap& cap, int k) const {
    const std::vector<FVector2D>& outline = *cap.outline;
    const std::int32_t side = (*cap.marks)[k];
    const int next = VexaMathHelper::nxtIdx(k, static_cast<int>(outline.size()));
    if (side < 0 || (*cap.marks)[next] != (side + 1) % cornerCount_) return {};
    const auto ends = holeEnds_.find({cap.column, side, cap.z, cap.normalZ < 0});
    if (ends == holeEnds_.end()) return {};
    std::vector<FVector3D> along = ends->second;
    std::ranges::sort(along, {}, [corner = outline[k]](const FVector3D& point) {
        return (FVector2D(point.x, point.y) - corner).length();
    });
    return along;
}

void CellSurfaces::appendCapFaces(const Cap& cap, const CapHoleEnds& holes) {
    capFaces_.clear();
    capGrid_.clear();
    capGrid_.preprocessPaths(capRing_, /*rebuild=*/true);
    capGrid_.triangulatePathsSimple();
    capGrid_.getTrisByType(capFaces_, TriangulateTri::kSolid);
    for (std::size_t k = 0; k + 2 < capFaces_.size(); k += 3) {
        const FVector3D a = holes.at(capFaces_[k], cap.z), b = holes.at(capFaces_[k + 1], cap.z),
                        c = holes.at(capFaces_[k + 2], cap.z);
        tris_.push_back(cap.normalZ > 0 ? DigEmptyTri{a, b, c} : DigEmptyTri{a, c, b});
    }
}

FVector3D CellSurfaces::CapHoleEnds::at(const PairInt& point, float z) const {
    const auto hole = std::ranges::find(inRing, point, &std::pair<PairInt, FVector3D>::first);
    return hole != inRing.end() ? hole->second : FVector3D(fromColumnGrid(point), z);
}

CellSurfaces::Sides CellSurfaces::addBand(const HollowHexPaths& tube, std::size_t lower) {
    const std::size_t upper = lower + 1;
    Sides held{};
    if (tube.wholes[lower] && tube.wholes[upper]) {
        held.fill(task_.sideHolesEnabled);
        if (task_.sideHolesEnabled) return held;
        for (const std::int32_t side : tube.marks[lower]) addQuad(sidePart(tube, lower, side));
        return held;
    }

    OutlineStrip strip(tube.paths[lower], tube.zs[lower], tube.paths[upper], tube.zs[upper], tube.marks[lower],
                       tube.marks[upper]);
    for (int side = 0; task_.sideHolesEnabled && side < cornerCount_; ++side) {
        // A strip that passes an uncut side askew keeps it: a flat face in its place would not fit the gap.
        held[side] = strip.removeFace(edgeAlong(tube.marks[lower], side, cornerCount_),
                                      edgeAlong(tube.marks[upper], side, cornerCount_));
    }
    const std::size_t first = tris_.size();
    strip.appendTo(tris_);
    // A strip's edge along a side that it keeps meets the band of that side above or below, where a bore may end.
    // At the tube's ends the caps meet it.
    const auto noteEdge = [&](std::size_t layer, int side, bool onLower) {
        const int edge = edgeAlong(tube.marks[layer], side, cornerCount_);
        const int face = edge < 0 ? -1 : strip.faceOf(onLower, edge);
        if (face < 0) return;
        const std::vector<FVector2D>& path = tube.paths[layer];
        const float z = tube.zs[layer];
        const FVector3D from(path[edge], z), to(path[VexaMathHelper::nxtIdx(edge, std::ssize(path))], z);
        stripEdges_.push_back({first + face, from, to, {tube.colIdx, side, z, onLower}});
    };
    for (int side = 0; task_.sideHolesEnabled && side < cornerCount_; ++side) {
        if (held[side]) continue;
        if (lower > 0) noteEdge(lower, side, /*onLower=*/true);
        if (upper + 1 < tube.zs.size()) noteEdge(upper, side, /*onLower=*/false);
    }
    return held;
}

HollowHexSidePart CellSurfaces::sidePart(const HollowHexPaths& tube, std::size_t lower, int side) const {
    const auto corner = [&](int k) {
        return fromColumnGrid(toColumnGrid(columns_[tube.colIdx].pnts[k % cornerCount_]));
    };
    return {corner(side), corner(side + 1), tube.zs[lower], tube.zs[lower + 1]};
}

void CellSurfaces::closeAbove(int column, int side) {
    std::vector<HollowHexSidePart>& parts = waiting_[column].sideParts[side];
    if (!parts.empty()) parts.back().openAbove = false;
}

void CellSurfaces::finishSides() {
    if (!task_.sideHolesEnabled) return;
    DigEmptyBase::genCirclePath_(task_.sideHoleSize / kHoleRadiiPerPitch, kCircleRefinements, circle_);

    std::unordered_set<std::uint64_t> finished;
    for (int column = 0; column < std::ssize(columns_); ++column) {
        task_.throwIfStopped();
        for (const std::int32_t neighbour : columns_[column].nbIdxs) {
            if (finished.insert(VexaMathHelper::edgeKey(column, neighbour)).second) finishWall(column, neighbour);
        }
    }
    for (const HollowHexColSideParts& column : waiting_) {
        for (int side = 0; side < cornerCount_; ++side) {
            if (column.matched[side]) continue;
            for (const HollowHexSidePart& part : column.sideParts[side]) addQuad(part);
        }
    }
    for (const StripEdge& edge : stripEdges_) splitAtHoleEnds(edge);
    for (const Cap& cap : caps_) addCap(cap);
}

void CellSurfaces::splitAtHoleEnds(const StripEdge& edge) {
    const auto ends = holeEnds_.find(edge.ends);
    if (ends != holeEnds_.end()) splitAlong(tris_, edge.face, edge.from, edge.to, ends->second);
}

void CellSurfaces::finishWall(int first, int second) {
    const std::vector<Placed> parts = partsAcross(first, second);
    // The bores first: the faces beside them take their points.
    std::vector<Band> bands = boreBands(parts);
    for (const Band& band : bands) {
        if (band.facing) noteHoleEnds(band);
    }
    for (Band& band : bands) closeBand(band);
}

std::vector<CellSurfaces::Placed> CellSurfaces::partsAcross(int first, int second) {
    int firstSide = 0;
    int secondSide = 0;
    DigEmptyBase::getMatchTwoMatchSideIdx_(columns_[first].pnts.data(), columns_[second].pnts.data(), cornerCount_,
                                           firstSide, secondSide);
    waiting_[first].matched[firstSide] = waiting_[second].matched[secondSide] = true;

    // The merge is stable, so all bands of a hole are placed from the same face, and fit each other.
    const auto placed = [this](int column, int side) {
        std::vector<Placed> all;
        for (const HollowHexSidePart& part : waiting_[column].sideParts[side]) all.push_back({part, column, side});
        return all;
    };
    const std::vector<Placed> firsts = placed(first, firstSide);
    const std::vector<Placed> seconds = placed(second, secondSide);
    std::vector<Placed> parts;
    std::ranges::merge(firsts, seconds, std::back_inserter(parts), std::less<>(), &Placed::part, &Placed::part);
    return parts;
}

std::vector<CellSurfaces::Band> CellSurfaces::boreBands(const std::vector<Placed>& parts) const {
    const float pitch = task_.sideHoleSize;
    std::vector<Band> bands;
    // A band takes one part, or two with a bore between them.
    for (std::size_t k = 0; k < parts.size(); k += bands.back().facing ? 2 : 1) {
        Band& band = bands.emplace_back(Band{&parts[k]});
        if (k + 1 == parts.size()) continue;
        const HollowHexSidePart& part = parts[k].part;
        const HollowHexSidePart& facing = parts[k + 1].part;
        if (facing.z0 != part.z0 || facing.z1 != part.z1) continue;
        DigEmptyBase::genLayerSideHolePnts_(part.p0, part.p1, part.z0, part.z1, circle_, pitch / kHoleRadiiPerPitch,
                                            firstBoreLevel(task_), pitch, band.bore);
        if (!band.bore.empty()) band.facing = &parts[k + 1];
    }
    return bands;
}

void CellSurfaces::noteHoleEnds(const Band& band) {
    const HollowHexSidePart& part = band.part->part;
    const HollowHexSidePart& facing = band.facing->part;
    // Where both sides go on, the bands beyond hold the rest of the bore, cut at the same points, unless the bore only
    // touches the level in one point.
    const auto pointsOn = [&hole = band.bore](float level) {
        return std::ranges::count(hole, static_cast<double>(level), [](const auto& point) { return point.pnt.z; });
    };
    const auto noteEnds = [&](const Placed& of, const DVector3D& shift) {
        for (const auto& [level, top] : {std::pair(part.z1, true), std::pair(part.z0, false)}) {
            const bool goesOn = top ? part.openAbove && facing.openAbove : part.openBelow && facing.openBelow;
            if (goesOn && pointsOn(level) != 1) continue;
            std::vector<FVector3D>& ends = holeEnds_[{of.column, of.side, level, top}];
            for (const DigEmptyBase::genLayerSideHolePnts_retPnts& point : band.bore) {
                if (point.pnt.z == level) ends.push_back((point.pnt + shift).toFVector3D());
            }
        }
    };
    noteEnds(*band.part, {});
    noteEnds(*band.facing, task_.sideHoleShift_(part));
}

void CellSurfaces::closeBand(Band& band) {
    if (band.facing) {
        task_.triSidePartWithHole_(band.part->part, band.facing->part, band.bore, tris_);
        return;
    }
    const auto& [part, column, side] = *band.part;
    const auto endsAt = [&](float level, bool top) {
        const auto ends = holeEnds_.find({column, side, level, top});
        return ends == holeEnds_.end() ? std::vector<FVector3D>() : ends->second;
    };
    addQuad(part, endsAt(part.z0, true), endsAt(part.z1, false));
}

void CellSurfaces::addQuad(const HollowHexSidePart& part, std::vector<FVector3D> below, std::vector<FVector3D> above) {
    const FVector3D c0(part.p0, part.z0), c1(part.p1, part.z0), c2(part.p0, part.z1), c3(part.p1, part.z1);
    const auto sortFrom = [](std::vector<FVector3D>& points, const FVector2D& corner) {
        std::ranges::sort(points, {},
                          [corner](const FVector3D& point) { return (FVector2D(point.x, point.y) - corner).length(); });
    };
    // The lower triangle fans from c3 along the bottom, p1 to p0; the upper one from c0 along the top, p0 to p1.
    sortFrom(below, part.p1);
    FVector3D previous = c1;
    for (const FVector3D& next : below) tris_.push_back({c3, std::exchange(previous, next), next});
    tris_.push_back({c3, previous, c0});
    sortFrom(above, part.p0);
    previous = c2;
    for (const FVector3D& next : above) tris_.push_back({next, c0, std::exchange(previous, next)});
    tris_.push_back({c3, c0, previous});
}
