#include "support/structure/raft/convex_ring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/convex_hull.h"

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kSharpestTurn = kFullTurn / 12;  // at a corner of a grown ring
constexpr double kShortestEdge = 1e-4;            // mm

const DVector2D& cornerAt(const ConvexRing& ring, std::size_t i) { return ring[i % ring.size()]; }

DVector2D edgeAt(const ConvexRing& ring, std::size_t i) { return cornerAt(ring, i + 1) - cornerAt(ring, i); }

double headingAt(const ConvexRing& ring, std::size_t i) {
    const DVector2D edge = edgeAt(ring, i);
    return std::atan2(edge.y, edge.x);
}

/// Positive to the left of edge `i`, that is, on the ring's side of it.
double depthBehind(const ConvexRing& ring, std::size_t i, const DVector2D& pnt) {
    return DVector2D::crossProduct(edgeAt(ring, i).normalized(), pnt - ring[i]);
}

ConvexRing grown(const ConvexRing& ring, double distance) {
    ConvexRing result;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const double arriving = headingAt(ring, i + ring.size() - 1);
        const double turn = std::abs(std::remainder(headingAt(ring, i) - arriving, kFullTurn));
        const int steps = std::max(1, static_cast<int>(std::ceil(turn / kSharpestTurn)));
        const double step = turn / steps;
        // The corners of a polygon round the circle: every edge is then exactly `distance` away.
        for (int k = 0; k < steps; ++k) {
            const double heading = arriving + (k + 0.5) * step;
            result.push_back(ring[i] +
                             DVector2D(std::sin(heading), -std::cos(heading)) * (distance / std::cos(step / 2)));
        }
    }
    return result;
}

ConvexRing shrunk(const ConvexRing& ring, double distance) {
    ConvexRing result = ring;
    for (std::size_t edge = 0; edge < ring.size(); ++edge) {
        ConvexRing clipped;
        for (std::size_t i = 0; i < result.size(); ++i) {
            const double here = depthBehind(ring, edge, result[i]) - distance;
            const double next = depthBehind(ring, edge, cornerAt(result, i + 1)) - distance;
            if (here >= 0) clipped.push_back(result[i]);
            if ((here >= 0) != (next >= 0)) clipped.push_back(result[i] + edgeAt(result, i) * (here / (here - next)));
        }
        result = std::move(clipped);
    }
    return result;
}

/// The heading of a tiny edge is mere noise.
ConvexRing withoutTinyEdges(ConvexRing ring) {
    const auto isClose = [](const DVector2D& a, const DVector2D& b) { return a.distanceToPoint(b) < kShortestEdge; };
    ring.erase(std::unique(ring.begin(), ring.end(), isClose), ring.end());
    while (ring.size() > 1 && isClose(ring.front(), ring.back())) ring.pop_back();
    return ring.size() < 3 ? ConvexRing() : ring;
}

/// The corner from which the headings of the edges rise all the way round.
std::size_t startOf(const ConvexRing& ring) {
    std::size_t start = 0;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        if (headingAt(ring, i) < headingAt(ring, start)) start = i;
    }
    return start;
}

FVector3D lifted(const ConvexRing& ring, std::size_t i, float z) { return {FVector2D(cornerAt(ring, i)), z}; }

}  // namespace

ConvexRing convexRingAround(const std::vector<FVector2D>& pnts) {
    ConvexHull hull;
    hull.genConvexHull(pnts, /*recordSource=*/false);
    std::vector<FVector2D> corners;
    hull.getResultPath(corners);
    return withoutTinyEdges(ConvexRing(corners.begin(), corners.end()));
}

ConvexRing offsetRing(const ConvexRing& ring, double distance) {
    // Blunting a corner by less than this would only make edges without a heading.
    constexpr double kLeastGrowth = 0.01;  // mm
    if (distance >= 0 && distance < kLeastGrowth) return ring;
    return withoutTinyEdges(distance > 0 ? grown(ring, distance) : shrunk(ring, -distance));
}

bool ringContains(const ConvexRing& ring, const DVector2D& pnt) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (DVector2D::crossProduct(edgeAt(ring, i), pnt - ring[i]) < 0) return false;
    }
    return !ring.empty();
}

void appendCap(const ConvexRing& ring, float z, bool facingUp, std::vector<FVector3D>& corners) {
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
        corners.insert(corners.end(), {lifted(ring, 0, z), lifted(ring, facingUp ? i : i + 1, z),
                                       lifted(ring, facingUp ? i + 1 : i, z)});
    }
}

void appendBand(const ConvexRing& from, float fromZ, const ConvexRing& to, float toZ, std::vector<FVector3D>& corners) {
    // Taking the edges of both rings in the order of their headings gives the sides of their common hull.
    std::size_t i = startOf(from);
    std::size_t j = startOf(to);
    const std::size_t fromEnd = i + from.size();
    const std::size_t toEnd = j + to.size();
    while (i < fromEnd || j < toEnd) {
        const bool alongFrom = j == toEnd || (i < fromEnd && headingAt(from, i) <= headingAt(to, j));
        const FVector3D a = lifted(from, i, fromZ);
        const FVector3D c = lifted(to, j, toZ);
        const FVector3D b = alongFrom ? lifted(from, ++i, fromZ) : lifted(to, ++j, toZ);
        corners.insert(corners.end(), {a, b, c});
    }
}
