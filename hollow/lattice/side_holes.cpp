// Round holes through the wall between two column cells, built one band of layers at a time.

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/diagnostics.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/columns/column_records.h"
#include "hollow/dig_empty_base.h"

namespace {

using HolePnt = DigEmptyBase::genLayerSideHolePnts_retPnts;
using Hole = std::vector<HolePnt>;
using Level = bool HolePnt::*;

constexpr int kForward = 1;
constexpr int kBackward = -1;

int stepped(const Hole& hole, int index, int direction) {
    const int count = static_cast<int>(hole.size());
    return direction == kForward ? VexaMathHelper::nxtIdx(index, count) : VexaMathHelper::preIdx(index, count);
}

FVector3D pointAt(const Hole& hole, int index) { return hole[index].pnt.toFVector3D(); }

/// The points of a hole that are nearest to the two corners of its side.
struct Ends {
    int minU = -1;
    int maxU = -1;
};

std::optional<Ends> endsOf(const Hole& hole) {
    Ends ends;
    for (int k = 0; k < std::ssize(hole); ++k) {
        if (hole[k].isMinU) {
            ends.minU = k;
        } else if (hole[k].isMaxU) {
            ends.maxU = k;
        }
    }
    return ends.minU < 0 || ends.maxU < 0 ? std::nullopt : std::optional(ends);
}

/// The first point on `level` from `start` on; `start` itself when there is none.
int firstOn(const Hole& hole, Level level, int start, int direction) {
    int k = start;
    while (!(hole[k].*level)) {
        k = stepped(hole, k, direction);
        if (k == start) break;
    }
    return k;
}

/// Where the arc between the ends does not reach `level`, its outermost point stands in, and is returned.
std::optional<int> markApex(Hole& hole, const Ends& ends, Level level) {
    const int direction = level == &HolePnt::onTop ? kBackward : kForward;
    std::optional<int> apex;
    for (int k = ends.minU; k != ends.maxU; k = stepped(hole, k, direction)) {
        if (hole[k].*level) return std::nullopt;
        if (k != ends.minU && (!apex || (hole[*apex].pnt.z - hole[k].pnt.z) * direction > 0)) apex = k;
    }
    if (apex) hole[*apex].*level = true;
    return apex;
}

/// From a corner of the side to the arc that leads from `start` to `level`.
void appendFan(const FVector3D& corner, const Hole& hole, int start, int direction, Level level,
               std::vector<DigEmptyTri>& tris) {
    const int last = firstOn(hole, level, start, direction);
    for (int k = start; k != last;) {
        const int next = stepped(hole, k, direction);
        const auto [later, earlier] = direction == kForward ? std::pair(next, k) : std::pair(k, next);
        tris.push_back({corner, pointAt(hole, later), pointAt(hole, earlier)});
        k = next;
    }
}

/// The part of a ring with its y from `low` to `high`.
std::vector<DVector2D> clippedToBand(const std::vector<DVector2D>& ring, double low, double high) {
    std::vector<DVector2D> clipped;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const DVector2D& a = ring[k];
        const DVector2D& b = ring[(k + 1) % ring.size()];
        for (const double level : a.y < b.y ? std::array{low, high} : std::array{high, low}) {
            if (std::min(a.y, b.y) < level && level < std::max(a.y, b.y)) {
                clipped.emplace_back(a.x + (level - a.y) / (b.y - a.y) * (b.x - a.x), level);
            }
        }
        if (low <= b.y && b.y <= high) clipped.push_back(b);
    }
    return clipped;
}

}  // namespace

void DigEmptyBase::genCirclePath_(double radius, int steps, std::vector<DVector2D>& out) {
    out = {{radius, 0}, {0, radius}, {-radius, 0}, {0, -radius}};
    for (int step = 0; step < steps; ++step) {
        std::vector<DVector2D> finer;
        for (std::size_t k = 0; k < out.size(); ++k) {
            finer.push_back(out[k]);
            finer.push_back(((out[k] + out[(k + 1) % out.size()]) / 2).normalized() * radius);
        }
        out = std::move(finer);
    }
}

void DigEmptyBase::getMatchTwoMatchSideIdx_(const FVector2D* a, const FVector2D* b, int cornerCount, int& sideA,
                                            int& sideB) {
    const auto distance = [&](int i, int j) {
        return static_cast<float>(VexaMathHelper::manhattanDistance(a[i], b[j]));
    };
    int nearA = 0;
    int nearB = 0;
    for (int i = 0; i < cornerCount; ++i) {
        for (int j = 0; j < cornerCount; ++j) {
            if (distance(i, j) < distance(nearA, nearB)) std::tie(nearA, nearB) = std::pair(i, j);
        }
    }
    const int beforeA = VexaMathHelper::preIdx(nearA, cornerCount);
    const int beforeB = VexaMathHelper::preIdx(nearB, cornerCount);
    const bool startsAtNearA = distance(VexaMathHelper::nxtIdx(nearA, cornerCount), beforeB) <
                               distance(beforeA, VexaMathHelper::nxtIdx(nearB, cornerCount));
    sideA = startsAtNearA ? nearA : beforeA;
    sideB = startsAtNearA ? beforeB : nearB;
}

void DigEmptyBase::genLayerSideHolePnts_(const FVector2D& p0, const FVector2D& p1, float z0, float z1,
                                         const std::vector<DVector2D>& circle, double radius, double firstLevel,
                                         double pitch, Hole& out) {
    out.clear();
    const DVector2D side = DVector2D(p0) - DVector2D(p1);
    if (!(2 * radius < side.length())) return;

    double level = std::max(std::trunc((z0 - firstLevel) / pitch), 0.0) * pitch + firstLevel;
    while (level - radius < z1 && level + radius <= z0) level += pitch;
    if (level - radius >= z1) return;

    std::vector<DVector2D> ring = circle;
    for (DVector2D& point : ring) point.y += level;
    ring = clippedToBand(ring, z0, z1);
    if (ring.empty()) return;

    const DVector2D middle = (DVector2D(p0) + DVector2D(p1)) / 2;
    const DVector2D along = side / side.length();
    for (const auto& [u, z] : ring) {
        out.push_back({.pnt = {middle + along * u, z}, .onTop = z == z1 && z != z0, .onBottom = z == z0});
    }
    out[std::ranges::min_element(ring, {}, &DVector2D::x) - ring.begin()].isMinU = true;
    out[std::ranges::max_element(ring, {}, &DVector2D::x) - ring.begin()].isMaxU = true;
}

void DigEmptyBase::triSidePart_(const HollowHexSidePart& part, Hole& hole, std::vector<DigEmptyTri>& tris) {
    const std::optional<Ends> ends = endsOf(hole);
    if (!ends) return printLine("ERROR, == -1");
    const FVector3D low0(part.p0, part.z0), low1(part.p1, part.z0), high0(part.p0, part.z1), high1(part.p1, part.z1);

    if (const auto apex = markApex(hole, *ends, &HolePnt::onTop)) tris.push_back({high1, pointAt(hole, *apex), high0});
    appendFan(high1, hole, ends->minU, kBackward, &HolePnt::onTop, tris);
    appendFan(high0, hole, ends->maxU, kForward, &HolePnt::onTop, tris);

    if (const auto apex = markApex(hole, *ends, &HolePnt::onBottom)) tris.push_back({low0, pointAt(hole, *apex), low1});
    appendFan(low1, hole, ends->minU, kForward, &HolePnt::onBottom, tris);
    appendFan(low0, hole, ends->maxU, kBackward, &HolePnt::onBottom, tris);

    tris.push_back({low1, pointAt(hole, ends->minU), high1});
    tris.push_back({high0, pointAt(hole, ends->maxU), low0});
}

DVector3D DigEmptyBase::sideHoleShift_(const HollowHexSidePart& a) const {
    const FVector2D side = a.p1 - a.p0;
    return DVector3D(side.y, -side.x, 0).normalized() * sideHoleOffset;
}

void DigEmptyBase::triSidePartWithHole_(const HollowHexSidePart& a, const HollowHexSidePart& b, Hole& hole,
                                        std::vector<DigEmptyTri>& tris) const {
    const DVector3D shift = sideHoleShift_(a);
    Hole far(hole.rbegin(), hole.rend());
    for (HolePnt& point : far) {
        point.pnt += shift;
        std::swap(point.isMinU, point.isMaxU);
    }
    triSidePart_(a, hole, tris);
    triSidePart_(b, far, tris);
    std::ranges::reverse(far);

    const std::optional<Ends> ends = endsOf(hole);
    if (!ends) return printLine("ERROR2, == -1");

    const auto joinForward = [&](int k) {
        const int next = stepped(hole, k, kForward);
        tris.push_back({pointAt(hole, k), pointAt(hole, next), pointAt(far, k)});
        tris.push_back({pointAt(far, k), pointAt(hole, next), pointAt(far, next)});
        return next;
    };
    const auto joinBackward = [&](int k) {
        const int next = stepped(hole, k, kBackward);
        tris.push_back({pointAt(far, k), pointAt(hole, next), pointAt(hole, k)});
        tris.push_back({pointAt(far, next), pointAt(hole, next), pointAt(far, k)});
        return next;
    };
    const auto joinArc = [&](int through, int downward, const auto& join) {
        const int bottom = firstOn(hole, &HolePnt::onBottom, through, downward);
        for (int k = firstOn(hole, &HolePnt::onTop, through, -downward); k != bottom;) k = join(k);
    };
    const auto closeLevel = [&](Level level) {
        for (int k = 0; k < std::ssize(hole); ++k) {
            if (!(hole[k].*level && hole[stepped(hole, k, kForward)].*level)) continue;
            joinForward(k);
            return;
        }
    };
    joinArc(ends->minU, kForward, joinForward);
    joinArc(ends->maxU, kBackward, joinBackward);
    if (!(a.openBelow && b.openBelow)) closeLevel(&HolePnt::onBottom);
    if (!(a.openAbove && b.openAbove)) closeLevel(&HolePnt::onTop);
}
