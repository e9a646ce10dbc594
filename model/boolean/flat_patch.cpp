#include "model/boolean/flat_patch.h"

#include "geometry/triangulation/triangulate.h"
#include "model/boolean/grid_vectors.h"
#include "model/boolean/snapped_solid.h"

namespace {

constexpr double kRefinement = 10;
constexpr std::size_t kFewEnds = 100;  // below this, linear scans node faster than trees

}  // namespace

FlatPatch::FlatPatch(const std::vector<QelTripleInt>& points, const TripleInt64& normal)
    : points_(points), rotation_(DQuaternion::rotationTo(DVector3D(normal), {0, 0, 1})) {}

PairInt FlatPatch::flatten(int point) const {
    const DVector3D turned = rotation_.rotatedVector(DVector3D(points_[point]));
    return {truncateTo(turned.x * kRefinement), truncateTo(turned.y * kRefinement)};
}

QelTripleInt FlatPatch::lift(const PairInt& flat, int inPlane) const {
    const double height = rotation_.rotatedVector(DVector3D(points_[inPlane])).z;
    const DQuaternion back(rotation_.w, -rotation_.x, -rotation_.y, -rotation_.z);
    const DVector3D point = back.rotatedVector({flat.x / kRefinement, flat.y / kRefinement, height});
    return {roundTo(point.x), roundTo(point.y), roundTo(point.z)};
}

std::vector<FlatPatch::Piece> FlatPatch::triangulate(Triangulate& triangulator, std::span<const std::uint64_t> segs,
                                                     bool node, int mask) {
    pointOfKey_.clear();
    std::vector<PairInt> ends;
    for (const std::uint64_t key : segs) {
        const auto [p, q] = endsOf(key);
        const PairInt flatP = flatten(p), flatQ = flatten(q);
        pointOfKey_[VexaMathHelper::pntKey(flatP)] = p;
        pointOfKey_[VexaMathHelper::pntKey(flatQ)] = q;
        if (flatP != flatQ) ends.insert(ends.end(), {flatP, flatQ});
    }
    if (ends.empty()) return {};

    triangulator.clear();
    if (!node) {
        triangulator.nodedSegments = ends;
    } else if (ends.size() < kFewEnds) {
        triangulator.preprocessPathSegs_simple(ends);
    } else {
        triangulator.preprocessPathSegs(ends, /*rebuild=*/true, /*useBox=*/false, 0, 0, 0, 0);
    }
    triangulator.triangulatePathsSimple();

    std::vector<int> ids;
    triangulator.getTrisByType(ids, mask);
    const std::vector<PairInt>& at = triangulator.delaunay.points;
    std::vector<Piece> pieces;
    for (std::size_t k = 0; k < ids.size(); k += 3) {
        pieces.push_back({{ids[k], ids[k + 1], ids[k + 2]}, {at[ids[k]], at[ids[k + 1]], at[ids[k + 2]]}});
    }
    return pieces;
}

std::optional<int> FlatPatch::pointAt(const PairInt& flat) const {
    const auto found = pointOfKey_.find(VexaMathHelper::pntKey(flat));
    return found == pointOfKey_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::array<int, 3>> FlatPatch::pointsAt(const Corners& corners) const {
    const auto a = pointAt(corners[0]), b = pointAt(corners[1]), c = pointAt(corners[2]);
    if (!a || !b || !c) return std::nullopt;
    return std::array{*a, *b, *c};
}
