#include "hollow/columns/bottom_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/columns/base_openings.h"
#include "hollow/dig_empty_base.h"
#include "model/candi_element.h"
#include "model/model_base.h"

namespace {

constexpr double kFacingDown = -0.99;
constexpr double kSliverArea = 0.01;  // mm²

/// Not split where its outlines touch: split, a fan of thousands of faces that meet in one point leaves thousands of
/// outlines through that point, and testing each foot against them takes minutes.
ClipperLib::Paths unionOf(const ClipperLib::Paths& faces) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(faces, ClipperLib::ptSubject, /*closed=*/true);
    ClipperLib::Paths united;
    clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return united;
}

bool facesDown(const DigEmptyTri& face) {
    const DVector2D a(face.pnt0), b(face.pnt1), c(face.pnt2);
    return DVector2D::crossProduct(b - a, c - a) < 0;
}

/// What lies of the face at `top` or below, seen from above. Where the edge of two faces crosses `top`, both get the
/// same point: it is found from the edge's lower end.
std::vector<PairInt> belowOnGrid(const FVector3D* corners, double top) {
    std::vector<PairInt> below;
    for (int k = 0; k < 3; ++k) {
        const DVector3D here(corners[k]);
        const DVector3D next(corners[(k + 1) % 3]);
        if (here.z <= top) below.push_back(toColumnGrid(FVector2D(here)));
        if ((here.z <= top) != (next.z <= top)) {
            const DVector3D& low = here.z <= top ? here : next;
            const DVector3D& high = here.z <= top ? next : here;
            const double t = (top - low.z) / (high.z - low.z);
            below.push_back(toColumnGrid(FVector2D(low + (high - low) * t)));
        }
    }
    return below;
}

std::uint64_t gridKeyOf(const FVector3D& point) {
    const PairInt onGrid = toColumnGrid(FVector2D(point));
    return DigEmptyBase::pntKey_(onGrid.x, onGrid.y);
}

}  // namespace

bool isBottomFace(const FVector3D* corners, float lowestZ) {
    if (std::none_of(corners, corners + 3, [&](const FVector3D& corner) { return corner.z - lowestZ < kBaseHeight; })) {
        return false;
    }
    // From the corners in double: the mesh keeps no normal for a face under 5e-7 mm², and such a sliver, left out,
    // would leave a hole in the base that counts as its rim.
    const DVector3D a(corners[0]), b(corners[1]), c(corners[2]);
    const DVector3D normal = DVector3D::crossProduct(b - a, c - a);
    const double length = normal.length();
    return length > 0 && normal.z < kFacingDown * length;
}

BottomSurface::BottomSurface(DigEmptyBase& task, float feetTop)
    : task_(task), lowestZ_(task.workModel->minPnt.z), feetTop_(feetTop) {
    collectFaces();
    traceRim();
}

void BottomSurface::collectFaces() {
    CandiElement& welded = *task_.candiElement;
    welded.clear();
    const auto faces = task_.workModel->mesh.forEach().begin();
    FVector3D corners[3];
    FVector3D normal;
    const double flatTop = static_cast<double>(lowestZ_) + kBaseHeight;
    for (int status = 0; faces->getVertexNormaFlagTravel(corners, &normal, &status);) {
        if (status == VertexElement::Deleted) continue;
        if (!isBottomFace(corners, lowestZ_)) {
            if (std::min({corners[0].z, corners[1].z, corners[2].z}) <= feetTop_) {
                sideBoxes_.push_back(GridBox::around(sides_.emplace_back(belowOnGrid(corners, feetTop_))));
            }
            continue;
        }
        fIndex_t face;
        faces->getCurrentFaceIdx(face);
        for (FVector3D& corner : corners) corner += FVector3D();  // so that -0 welds with 0
        welded.addTri(corners, face);
        // A large face may reach from the base far up the model's bottom: a foot stands on the part that lies low.
        VexaMathHelper::convertToClipperPath(belowOnGrid(corners, flatTop), region_.emplace_back());
    }
    welded.genEdgeInfo(0, 0);
    welded.clearHash();
    region_ = unionOf(region_);
}

void BottomSurface::traceRim() {
    const CandiElement& welded = *task_.candiElement;
    task_.bottomEdgeUses.clear();
    for (const CandiTri& triangle : welded.triangles) {
        for (int k = 0; k < 3; ++k) {
            const int from = triangle.pnt[k];
            const int to = triangle.pnt[(k + 1) % 3];
            if (from == to) continue;
            ++task_.bottomEdgeUses.try_emplace(VexaMathHelper::edgeKey(from, to), 0, from < to).first->second.first;
        }
    }
    rimRuns_.clear();
    for (const auto& [edge, uses] : task_.bottomEdgeUses) {
        if (uses.first != 1) continue;
        int ends[2];
        VexaMathHelper::revEdgeKey(edge, ends[0], ends[1]);
        for (const int end : ends) {
            const PairInt& point = rim_.emplace_back(toColumnGrid(FVector2D(welded.points[end])));
            rimAt_[DigEmptyBase::pntKey_(point.x, point.y)] = welded.points[end];
        }
        rimRuns_.push_back(uses.second ? RimRun{ends[0], ends[1]} : RimRun{ends[1], ends[0]});
    }
    segments_ = rim_;
}

std::vector<BottomSurface::RimSplit> BottomSurface::findRimSplits(
    std::unordered_map<std::uint64_t, FVector3D>& rimAt) const {
    const std::vector<RimRun>& runs = rimRuns_;
    std::vector<RimSplit> splits;
    const std::vector<FVector3D>& points = task_.candiElement->points;
    const auto keyOf = [&](int vertex) { return gridKeyOf(points[vertex]); };
    std::unordered_map<int, int> next;
    std::unordered_map<int, int> previous;
    for (const RimRun& run : runs) {
        // Where the rim passes a vertex twice, its way on from there is not known.
        if (!next.emplace(run.from, run.to).second || !previous.emplace(run.to, run.from).second) return splits;
    }

    // Each loop of the rim as the runs of its vertices that share a grid point, from the first vertex of one.
    std::vector<std::vector<std::vector<int>>> loops;
    std::unordered_map<std::uint64_t, int> runsOnPoint;
    std::unordered_set<int> walked;
    for (const RimRun& run : runs) {
        if (walked.contains(run.from)) continue;
        int start = run.from;
        for (std::size_t step = 0;
             step < runs.size() && previous.contains(start) && keyOf(previous.at(start)) == keyOf(start); ++step) {
            start = previous.at(start);
        }
        std::vector<std::vector<int>> loop;
        int vertex = start;
        do {
            walked.insert(vertex);
            if (loop.empty() || keyOf(loop.back().front()) != keyOf(vertex)) loop.emplace_back();
            loop.back().push_back(vertex);
            const auto after = next.find(vertex);
            vertex = after == next.end() ? start : after->second;
        } while (vertex != start && !walked.contains(vertex));
        // A loop on one grid point has no edge on the grid, and a rim that does not close has no known way round.
        if (vertex != start || loop.size() < 2 || !next.contains(loop.back().back())) continue;
        for (const std::vector<int>& onPoint : loop) ++runsOnPoint[keyOf(onPoint.front())];
        loops.push_back(std::move(loop));
    }

    // The base stands, on each grid point, on the vertex where the rim turns most: where the others lie along a
    // straight side, the faces split at them do not fold.
    const auto turn = [&](int vertex) {
        const DVector2D here(points[vertex]);
        const DVector2D in = here - DVector2D(points[previous.at(vertex)]);
        const DVector2D out = DVector2D(points[next.at(vertex)]) - here;
        return std::atan2(std::abs(DVector2D::crossProduct(in, out)), DVector2D::dotProduct(in, out));
    };
    for (const std::vector<std::vector<int>>& loop : loops) {
        for (const std::vector<int>& onPoint : loop) {
            if (onPoint.size() < 2) continue;
            rimAt[keyOf(onPoint.front())] = points[*std::ranges::max_element(onPoint, {}, turn)];
        }
    }

    for (const std::vector<std::vector<int>>& loop : loops) {
        for (std::size_t k = 0; k < loop.size(); ++k) {
            const std::vector<int>& here = loop[k];
            const std::vector<int>& there = loop[(k + 1) % loop.size()];
            if (here.size() + there.size() == 2) continue;
            // A grid point that the rim reaches twice lies where it nearly touches itself: its faces are not known.
            if (runsOnPoint.at(keyOf(here.front())) != 1 || runsOnPoint.at(keyOf(there.front())) != 1) continue;
            const auto stand = [&](const std::vector<int>& vertices) {
                return std::ranges::find(vertices, rimAt.at(keyOf(vertices.front())),
                                         [&](int vertex) { return points[vertex]; });
            };
            const auto from = stand(here);
            const auto to = stand(there);
            if (from == here.end() || to == there.end()) continue;
            RimSplit split{points[*from], points[*to], {}};
            for (auto vertex = from + 1; vertex != here.end(); ++vertex) split.between.push_back(points[*vertex]);
            for (auto vertex = there.begin(); vertex != to; ++vertex) split.between.push_back(points[*vertex]);
            if (!split.between.empty()) splits.push_back(std::move(split));
        }
    }
    return splits;
}

void BottomSurface::splitAlongRim(const std::vector<RimSplit>& splits, std::vector<DigEmptyTri>& tris,
                                  std::size_t first) {
    if (splits.empty()) return;
    std::unordered_map<std::uint64_t, std::vector<const RimSplit*>> splitsFrom;
    for (const RimSplit& split : splits) splitsFrom[gridKeyOf(split.from)].push_back(&split);
    const auto splitOf = [&](const FVector3D& from, const FVector3D& to) -> const RimSplit* {
        const auto found = splitsFrom.find(gridKeyOf(from));
        if (found == splitsFrom.end()) return nullptr;
        for (const RimSplit* split : found->second) {
            if (split->from == from && split->to == to) return split;
        }
        return nullptr;
    };
    // A face may run more than one edge of the rim: its pieces are looked at again.
    for (std::size_t face = first; face < tris.size(); ++face) {
        for (int k = 0; k < 3; ++k) {
            const std::array corners = {tris[face].pnt0, tris[face].pnt1, tris[face].pnt2};
            const RimSplit* split = splitOf(corners[k], corners[(k + 1) % 3]);
            if (!split) continue;
            const FVector3D apex = corners[(k + 2) % 3];
            std::vector<DigEmptyTri> pieces = {{split->from, split->between.front(), apex}};
            for (std::size_t i = 0; i < split->between.size(); ++i) {
                const bool last = i + 1 == split->between.size();
                pieces.push_back({split->between[i], last ? split->to : split->between[i + 1], apex});
            }
            // Where a vertex lies beyond the face's edge as its third corner sees it, a piece would fold over the rest;
            // the face stays whole, for closing the seams to mend.
            if (!std::ranges::all_of(pieces, [&](const DigEmptyTri& piece) { return facesDown(piece); })) continue;
            tris[face] = pieces.front();
            tris.insert(tris.end(), pieces.begin() + 1, pieces.end());
            k = -1;
        }
    }
}

BottomSurface::Footing BottomSurface::footingOf(const std::vector<PairInt>& outline) const {
    ClipperLib::Paths subject(1);
    VexaMathHelper::convertToClipperPath(outline, subject.front());
    double uncovered = 0;
    for (const ClipperLib::Path& path : clipEvenOdd(ClipperLib::ctDifference, subject, region_)) {
        uncovered += ClipperLib::Area(path);
    }
    if (uncovered >= std::min(kSliverArea * kColumnScale * kColumnScale, ClipperLib::Area(subject.front()))) {
        return Footing::OffBase;
    }
    // Where the foot touches the rim, be it at one point, the cell's wall would stand on the model's side, and the base
    // would split the rim there, where the side has no point.
    if (meetsRim(outline)) return Footing::OnRim;
    // The cell keeps the foot's outline up to its first layer; the outline at the cut, which the foot lies within,
    // does not tell where the model's side runs below it. A side that comes in over the foot there, as round a groove
    // along the base, would leave the cell's walls standing outside the model.
    return underSide(outline) ? Footing::UnderSide : Footing::Covered;
}

bool BottomSurface::underSide(const std::vector<PairInt>& outline) const {
    const GridBox around = GridBox::around(outline);
    for (std::size_t s = 0; s < sides_.size(); ++s) {
        if (!around.overlaps(sideBoxes_[s])) continue;
        const std::vector<PairInt>& side = sides_[s];
        for (std::size_t i = 0; i < side.size(); ++i) {
            if (VexaMathHelper::pntInClosedPathInt(side[i], outline)) return true;
            const PairInt sideEdge[] = {side[i], side[(i + 1) % side.size()]};
            for (std::size_t k = 0; k < outline.size(); ++k) {
                const PairInt edge[] = {outline[k], outline[(k + 1) % outline.size()]};
                if (VexaMathHelper::segInterSeg(sideEdge, edge, /*bbox=*/true)) return true;
            }
        }
        // A face may span the foot whole.
        if (side.size() >= 3 && VexaMathHelper::pntInClosedPathInt(outline.front(), side)) return true;
    }
    return false;
}

bool BottomSurface::meetsRim(const std::vector<PairInt>& outline) const {
    const GridBox around = GridBox::around(outline);
    for (std::size_t r = 0; r + 1 < rim_.size(); r += 2) {
        const PairInt* edge = &rim_[r];
        if (!around.overlaps(GridBox::spanning(edge[0], edge[1]))) continue;
        for (std::size_t k = 0; k < outline.size(); ++k) {
            const PairInt side[] = {outline[k], outline[(k + 1) % outline.size()]};
            if (VexaMathHelper::segInterSeg(side, edge, /*bbox=*/true)) return true;
        }
        // A loop of the rim may lie wholly within the foot, round a pit of the base.
        if (VexaMathHelper::pntInClosedPathInt(edge[0], outline)) return true;
    }
    return false;
}

void BottomSurface::cutOut(const std::vector<PairInt>& outline) {
    feet_.push_back(outline);
    PairInt previous = outline.back();
    for (const PairInt& vertex : outline) segments_.insert(segments_.end(), {std::exchange(previous, vertex), vertex});
}

bool BottomSurface::appendOnOwnPoints(std::vector<DigEmptyTri>& tris) const {
    const CandiElement& welded = *task_.candiElement;
    std::vector<BaseOpenings::Triangle> faces;
    faces.reserve(welded.triangles.size());
    // The model's faces of the base face down: from above, they run the other way.
    for (const CandiTri& face : welded.triangles) faces.push_back({face.pnt[0], face.pnt[2], face.pnt[1]});
    // The feet on the points that the cells' walls stand on.
    std::vector<std::vector<FVector3D>> feet;
    for (const std::vector<PairInt>& outline : feet_) {
        std::vector<FVector3D>& foot = feet.emplace_back();
        for (const PairInt& point : outline) foot.emplace_back(fromColumnGrid(point), lowestZ_);
    }
    std::vector<std::array<FVector3D, 3>> laid;
    if (!BaseOpenings::cut(welded.points, faces, feet, laid)) return false;
    for (const auto& [a, b, c] : laid) tris.push_back({a, b, c});
    return true;
}

void BottomSurface::appendTo(std::vector<DigEmptyTri>& tris) const {
    if (appendOnOwnPoints(tris)) return;
    // Where the base is no plain surface, or a foot reaches its rim as the model has it, it is laid on the grid.
    std::unordered_map<std::uint64_t, FVector3D> rimAt = rimAt_;
    const std::vector<RimSplit> splits = findRimSplits(rimAt);
    Triangulate& triangulator = *task_.triangulator;
    triangulator.clear();
    triangulator.preprocessPathSegs(segments_, /*rebuild=*/true, /*useBox=*/false, 0, 0, 0, 0);
    triangulator.triangulatePathsSimple();
    std::vector<PairInt> corners;
    triangulator.getTrisByType(corners, TriangulateTri::kSolid);
    const std::size_t first = tris.size();

    const auto lifted = [&](const PairInt& point) {
        const auto onRim = rimAt.find(DigEmptyBase::pntKey_(point.x, point.y));
        return onRim == rimAt.end() ? FVector3D(fromColumnGrid(point), lowestZ_) : onRim->second;
    };
    for (std::size_t k = 0; k < corners.size(); k += 3) {
        tris.push_back({lifted(corners[k + 2]), lifted(corners[k + 1]), lifted(corners[k])});
    }
    splitAlongRim(splits, tris, first);
}
