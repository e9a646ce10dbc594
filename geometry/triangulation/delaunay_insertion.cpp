// Bowyer-Watson insertion.
//
// Inserting in index order takes quadratic time on sorted points, such as the rows of a lattice. But the result does
// not depend on the order once ties are settled by index: "a point on the circle counts as inside" says that, of four
// points on one circle, the one with the highest index behaves as if it lay a little further in. So the points go in
// where it is cheapest, and the triangles are then listed as insertion by index would have made them.

#include <bit>
#include <numeric>
#include <tuple>

#include "foundation/diagnostics.h"
#include "foundation/huge_pages.h"
#include "geometry/triangulation/delaunay_triangulate.h"
#include "geometry/triangulation/half_edge.h"

namespace {

constexpr int kCornerCount = 4;

struct Site {
    PairInt position;
    int index;  // in the caller's points; negative for the start corners, which come before all others
};

/// The bits of `value` on the even positions.
uint64_t spreadBits(uint32_t value) {
    uint64_t bits = value;
    bits = (bits | bits << 16) & 0x0000FFFF0000FFFFull;
    bits = (bits | bits << 8) & 0x00FF00FF00FF00FFull;
    bits = (bits | bits << 4) & 0x0F0F0F0F0F0F0F0Full;
    bits = (bits | bits << 2) & 0x3333333333333333ull;
    return (bits | bits << 1) & 0x5555555555555555ull;
}

/// The corners, then the other points in rounds: each a scattered sample eight times as large as the one before, which
/// keeps the cavities small, and ordered along a Z curve, which keeps the walks short.
std::vector<Site> insertionOrder(const std::vector<PairInt>& points, const GridBox& rectangle) {
    struct Key {
        uint64_t curve;
        int round;
        int index;
    };
    const int count = static_cast<int>(points.size()) - kCornerCount;
    std::vector<Key> keys;
    reserveLarge(keys, count);
    for (int i = 0; i < count; ++i) {
        const PairInt& p = points[i];
        if (p.x <= rectangle.minX || p.x >= rectangle.maxX || p.y <= rectangle.minY || p.y >= rectangle.maxY) {
            reportError("a point at the limit of the grid cannot be triangulated");
            continue;
        }
        uint64_t scatter = (i + 1) * 0x9E3779B97F4A7C15ull;
        scatter = (scatter ^ scatter >> 32) * 0xD6E8FEB86659FD93ull;
        const uint64_t x = spreadBits(static_cast<uint32_t>(int64_t{p.x} - rectangle.minX));
        const uint64_t y = spreadBits(static_cast<uint32_t>(int64_t{p.y} - rectangle.minY));
        keys.push_back({x | y << 1, -(std::countl_zero(scatter) / 3), i});
    }
    std::ranges::sort(keys, {}, [](const Key& key) { return std::tuple(key.round, key.curve, key.index); });

    std::vector<Site> sites;
    reserveLarge(sites, points.size());
    for (int k = 0; k < kCornerCount; ++k) sites.push_back({points[count + k], k - kCornerCount});
    for (const Key& key : keys) sites.push_back({points[key.index], key.index});
    return sites;
}

/// Triangles of site numbers, as half-edges.
class Mesh {
public:
    explicit Mesh(std::vector<Site> sites) : sites_(std::move(sites)) {
        // Each insertion adds two triangles to the two of the start rectangle.
        const std::size_t most = 6 * (sites_.size() - kCornerCount + 1);
        reserveLarge(tails_, most);
        reserveLarge(twins_, most);
        tails_.assign({0, 3, 1, 0, 2, 3});
        twins_.assign({5, -1, -1, -1, -1, 0});
        tails_.resize(most);
        twins_.resize(most);
        for (int site = kCornerCount; site < static_cast<int>(sites_.size()); ++site) insert(site);
    }

    int halfEdgeCount() const { return halfEdgeCount_; }
    const Site& tail(int halfEdge) const { return sites_[tails_[halfEdge]]; }
    int twin(int halfEdge) const { return twins_[halfEdge]; }

private:
    struct BoundaryEdge {
        int tail;
        int twin;
    };

    void insert(int site) {
        const PairInt& p = sites_[site].position;
        const int home = locate(p);
        for (int k = 0; k < 3; ++k) {
            if (tail(home + k).position == p) return;  // only in a point list that the caller filled
        }
        digCavity(home, sites_[site]);
        fanCavity(site);
    }

    /// The first half-edge of a triangle that holds p, by a walk from the last insertion.
    int locate(const PairInt& p) const {
        int first = lastTriangle_;
        for (int k = 0; k < 3;) {
            if (turnSign(tail(first + k).position, tail(first + (k + 1) % 3).position, p) >= 0) {
                ++k;
                continue;
            }
            first = twins_[first + k] / 3 * 3;
            k = 0;
        }
        return first;
    }

    bool circleHolds(int halfEdge, const Site& d) const {
        const Site &a = tail(halfEdge), &b = tail(nextHalfEdge(halfEdge)), &c = tail(previousHalfEdge(halfEdge));
        if (const int sign = inCircleSign(a.position, b.position, c.position, d.position)) return sign > 0;

        // A corner that moves inwards widens the circle beyond the opposite edge, and narrows it elsewhere.
        const int latest = std::max({a.index, b.index, c.index, d.index});
        if (latest == a.index) return turnSign(b.position, c.position, d.position) < 0;
        if (latest == b.index) return turnSign(c.position, a.position, d.position) < 0;
        if (latest == c.index) return turnSign(a.position, b.position, d.position) < 0;
        return true;
    }

    /// The cavity has no inner vertex, so its triangles form a tree, and a depth-first walk meets the boundary edges in
    /// counter-clockwise order.
    void digCavity(int home, const Site& site) {
        cavity_.assign(1, home);
        boundary_.clear();
        pending_.assign({home + 2, home + 1, home});
        while (!pending_.empty()) {
            const int edge = pending_.back();
            pending_.pop_back();
            const int beyond = twins_[edge];
            if (beyond >= 0 && circleHolds(beyond, site)) {
                cavity_.push_back(beyond / 3 * 3);
                pending_.push_back(previousHalfEdge(beyond));
                pending_.push_back(nextHalfEdge(beyond));
            } else {
                boundary_.push_back({tails_[edge], beyond});
            }
        }
    }

    /// The fan takes the places of the cavity's triangles, and two new ones.
    void fanCavity(int site) {
        cavity_.push_back(halfEdgeCount_);
        cavity_.push_back(halfEdgeCount_ + 3);
        halfEdgeCount_ += 6;
        for (size_t k = 0, before = boundary_.size() - 1; k < boundary_.size(); before = k++) {
            const int first = cavity_[before];
            tails_[first] = site;
            tails_[first + 1] = boundary_[before].tail;
            tails_[first + 2] = boundary_[k].tail;
            join(first + 1, boundary_[before].twin);
            join(first + 2, cavity_[k]);
        }
        lastTriangle_ = cavity_.back();
    }

    void join(int halfEdge, int twin) {
        twins_[halfEdge] = twin;
        if (twin >= 0) twins_[twin] = halfEdge;
    }

    std::vector<Site> sites_;
    std::vector<int> tails_;  // of every half-edge there is room for: the first `halfEdgeCount_` are in use
    std::vector<int> twins_;
    int halfEdgeCount_ = 6;
    int lastTriangle_ = 0;
    std::vector<int> cavity_, pending_;
    std::vector<BoundaryEdge> boundary_;
};

/// Each triangle by the half-edge that leaves its corner of the highest index. Insertion by index makes a triangle when
/// that corner goes in, and goes counter-clockwise round it.
std::vector<int> inCreationOrder(const Mesh& mesh, int pointCount) {
    const auto indexOf = [&](int edge) { return mesh.tail(edge).index; };
    const auto latestCorner = [&](int first) { return std::ranges::max({first, first + 1, first + 2}, {}, indexOf); };

    std::vector<int> fanEnd(pointCount + 1, 0);
    for (int first = 0; first < mesh.halfEdgeCount(); first += 3) ++fanEnd[indexOf(latestCorner(first)) + 1];
    std::partial_sum(fanEnd.begin(), fanEnd.end(), fanEnd.begin());
    std::vector<int> edges(mesh.halfEdgeCount() / 3);
    for (int first = 0; first < mesh.halfEdgeCount(); first += 3) {
        const int edge = latestCorner(first);
        edges[fanEnd[indexOf(edge)]++] = edge;
    }

    const auto comesBefore = [&](int s, int t) {
        const PairInt& centre = mesh.tail(s).position;
        const PairInt &p = mesh.tail(nextHalfEdge(s)).position, &q = mesh.tail(nextHalfEdge(t)).position;
        const auto below = [&](const PairInt& end) { return std::tie(end.y, end.x) < std::tie(centre.y, centre.x); };
        return below(p) != below(q) ? below(q) : turnSign(centre, p, q) > 0;
    };
    for (int i = 0, begin = 0; i < pointCount; begin = fanEnd[i++]) {
        std::sort(edges.begin() + begin, edges.begin() + fanEnd[i], comesBefore);
    }
    return edges;
}

}  // namespace

void DelaunayTriangulate::insertPnts() {
    if (triangles.empty()) return;  // no start rectangle yet
    std::vector<Site> sites = insertionOrder(points, startRectangle);
    if (sites.size() == kCornerCount) return;
    const Mesh mesh(std::move(sites));
    const int pointCount = static_cast<int>(points.size());
    const std::vector<int> order = inCreationOrder(mesh, pointCount);

    std::vector<int> renumbered(mesh.halfEdgeCount());  // of each half-edge of the mesh, in that order
    for (int t = 0; t < static_cast<int>(order.size()); ++t) {
        const int ab = order[t];
        renumbered[ab] = 3 * t;
        renumbered[nextHalfEdge(ab)] = 3 * t + 1;
        renumbered[previousHalfEdge(ab)] = 3 * t + 2;
    }
    const auto pointOf = [&](int edge) {
        const int index = mesh.tail(edge).index;
        return index < 0 ? index + pointCount : index;
    };

    reserveLarge(triangles, order.size());
    reserveLarge(twins, 3 * order.size());
    triangles.resize(order.size());
    twins.resize(3 * order.size());
    for (int t = 0; t < static_cast<int>(order.size()); ++t) {
        const int ab = order[t], bc = nextHalfEdge(ab), ca = previousHalfEdge(ab);
        triangles[t] = {pointOf(ab), pointOf(bc), pointOf(ca)};
        for (const int edge : {ab, bc, ca}) {
            const int twin = mesh.twin(edge);
            twins[renumbered[edge]] = twin < 0 ? -1 : renumbered[twin];
        }
    }
}
