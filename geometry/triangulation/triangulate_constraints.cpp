#include <utility>

#include "geometry/triangulation/half_edge.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"

namespace {

template <class Point, class PointOf>
void collectCorners(const std::vector<TriangulateTri>& triangles, int mask, std::vector<Point>& out, PointOf pointOf) {
    out.clear();
    for (const TriangulateTri& tri : triangles) {
        if (tri.type & mask) out.insert(out.end(), {pointOf(tri.a), pointOf(tri.b), pointOf(tri.c)});
    }
}

}  // namespace

void Triangulate::triangulatePathsStrict(const std::vector<std::vector<FVector2D>>& paths, bool rebuild) {
    clear();
    preprocessPaths(paths, rebuild);
    triangulatePathsSimple();
}

void Triangulate::triangulatePathsSimple() {
    delaunay.clear();
    delaunay.pointIndex.reserve(nodedSegments.size() / 2 + 4);
    for (size_t k = 0; k + 1 < nodedSegments.size(); k += 2) {
        int ia = 0, ib = 0;
        delaunay.addPathSeg(nodedSegments[k], nodedSegments[k + 1], ia, ib);
        if (ia != ib) constraintEdges.insert(VexaMathHelper::edgeKey(ia, ib));
    }
    delaunay.triangulate();
    triangulate();
}

void Triangulate::triangulate() {
    processConstrainedEdges();
    classifyTris();
}

void Triangulate::takeOverDelaunay() {
    triangles.clear();
    for (const DelaunayTriangulateTri& tri : delaunay.triangles) triangles.push_back({tri.a, tri.b, tri.c});
    twins_ = delaunay.twins;
    cavityEdges_.clear();
    leaving_.assign(delaunay.points.size(), -1);
    for (int edge = 0; edge < static_cast<int>(twins_.size()); ++edge) leaving_[tail(edge)] = edge;
}

void Triangulate::processConstrainedEdges() {
    takeOverDelaunay();
    const int firstCorner = static_cast<int>(delaunay.points.size()) - 4;
    const auto isInnerVertex = [&](int point) { return point >= 0 && point < firstCorner && leaving_[point] >= 0; };

    std::vector<unsigned long long> keys(constraintEdges.begin(), constraintEdges.end());
    keys.insert(keys.end(), keptEdges.begin(), keptEdges.end());
    std::ranges::sort(keys);
    for (const unsigned long long key : keys) {
        int u = 0, v = 0;
        VexaMathHelper::revEdgeKey(key, u, v);
        if (u == v || !isInnerVertex(u) || !isInnerVertex(v)) continue;
        std::unordered_set<unsigned long long>& set = constraintEdges.contains(key) ? constraintEdges : keptEdges;
        for (int reached = insertFirstPiece(u, v); reached >= 0 && reached != v; reached = insertFirstPiece(u, v)) {
            set.erase(VexaMathHelper::edgeKey(u, v));
            set.insert({VexaMathHelper::edgeKey(u, reached), VexaMathHelper::edgeKey(reached, v)});
            u = reached;
        }
    }
}

bool Triangulate::isConstraint(int halfEdge) const {
    return constraintEdges.contains(VexaMathHelper::edgeKey(tail(halfEdge), head(halfEdge)));
}

bool Triangulate::isForced(int halfEdge) const {
    return isConstraint(halfEdge) || keptEdges.contains(VexaMathHelper::edgeKey(tail(halfEdge), head(halfEdge)));
}

/// The half-edge from u that points at v, or else the first one clockwise of that direction.
int Triangulate::halfEdgeToward(int u, int v) const {
    const std::vector<PairInt>& points = delaunay.points;
    for (int edge = leaving_[u];;) {
        const int following = twins_[previousHalfEdge(edge)];
        if (turnSign(points[u], points[head(edge)], points[v]) >= 0 &&
            turnSign(points[u], points[head(following)], points[v]) < 0) {
            return edge;
        }
        edge = following;
    }
}

/// Makes an edge from u to the first vertex on the way to v, and returns that vertex; -1 when a constraint is in the
/// way.
int Triangulate::insertFirstPiece(int u, int v) {
    const std::vector<PairInt>& points = delaunay.points;
    const auto sideOf = [&](int point) { return turnSign(points[u], points[v], points[point]); };
    const int start = halfEdgeToward(u, v);
    if (sideOf(head(start)) == 0) return head(start);

    // Each crossed half-edge runs from the right of the constraint to its left. A vertex may come twice in a chain:
    // what lies between hangs into the cavity without being crossed, and is kept that way.
    int crossed = nextHalfEdge(start);
    rightChain_.assign({u, tail(crossed)});
    leftChain_.assign({u, head(crossed)});
    crossedEdges_.assign(1, crossed);
    for (int side = 1; side != 0;) {
        if (isForced(crossed)) return -1;
        const int beyond = twins_[crossed];
        crossedEdges_.push_back(beyond);
        const int apex = head(nextHalfEdge(beyond));
        side = sideOf(apex);
        if (side >= 0) leftChain_.push_back(apex);
        if (side <= 0) rightChain_.push_back(apex);
        crossed = side > 0 ? nextHalfEdge(beyond) : previousHalfEdge(beyond);
    }

    for (const int edge : crossedEdges_) deleteTri(edge / 3, VexaMathHelper::edgeKey(tail(edge), head(edge)));
    std::ranges::reverse(rightChain_);
    fillCavitySide(leftChain_);
    fillCavitySide(rightChain_);
    return leftChain_.back();
}

/// Triangulates between a chain and the base from its first to its last vertex, which has the chain on its left. Every
/// vertex sees the base, so the one whose circle through the base is empty makes a triangle that lies in the cavity.
void Triangulate::fillCavitySide(std::span<const int> chain) {
    const auto at = [&](size_t i) -> const PairInt& { return delaunay.points[chain[i]]; };
    std::vector<std::pair<size_t, size_t>> bases = {{0, chain.size() - 1}};
    while (!bases.empty()) {
        const auto [first, last] = bases.back();
        bases.pop_back();
        if (last - first < 2) continue;
        size_t apex = first + 1;
        for (size_t i = apex + 1; i < last; ++i) {
            if (inCircleSign(at(first), at(last), at(apex), at(i)) > 0) apex = i;
        }
        addNewTri(chain[first], chain[last], chain[apex]);
        bases.emplace_back(apex, last);
        bases.emplace_back(first, apex);
    }
}

void Triangulate::deleteTri(int t, unsigned long long) {
    if (std::exchange(triangles[t].type, TriangulateTri::kDeleted) == TriangulateTri::kDeleted) return;
    for (int edge = 3 * t; edge < 3 * t + 3; ++edge) {
        const int twin = std::exchange(twins_[edge], -1);
        if (twin < 0) {
            cavityEdges_.erase(VexaMathHelper::edgeKey2(tail(edge), head(edge)));
        } else {
            twins_[twin] = -1;
            cavityEdges_[VexaMathHelper::edgeKey2(head(edge), tail(edge))] = twin;
        }
    }
}

void Triangulate::addNewTri(int a, int b, int c) {
    if (a == b || b == c || c == a) return;
    const int first = 3 * static_cast<int>(triangles.size());
    triangles.push_back({a, b, c});
    twins_.resize(first + 3, -1);
    leaving_.resize(std::max<size_t>(leaving_.size(), std::max({a, b, c}) + 1), -1);
    for (int edge = first; edge < first + 3; ++edge) {
        leaving_[tail(edge)] = edge;
        if (const auto waiting = cavityEdges_.extract(VexaMathHelper::edgeKey2(head(edge), tail(edge)))) {
            twins_[edge] = waiting.mapped();
            twins_[waiting.mapped()] = edge;
        } else {
            cavityEdges_[VexaMathHelper::edgeKey2(tail(edge), head(edge))] = edge;
        }
    }
}

void Triangulate::classifyTris() {
    std::vector<unsigned long long> sides;
    delaunay.getBoundEdges(sides);
    std::vector<int> frontier, wave;  // triangles
    for (int edge = 0; edge < static_cast<int>(twins_.size()); ++edge) {
        if (twins_[edge] < 0 && std::ranges::count(sides, VexaMathHelper::edgeKey(tail(edge), head(edge))) > 0) {
            frontier.push_back(edge / 3);
        }
    }

    for (int type = TriangulateTri::kOutside; !frontier.empty();
         type = type == TriangulateTri::kSolid ? TriangulateTri::kHole : TriangulateTri::kSolid) {
        const auto reach = [&](int t) {
            if (triangles[t].type != TriangulateTri::kUnreached) return;
            triangles[t].type = type;
            wave.push_back(t);
        };
        for (const int t : frontier) reach(t);
        frontier.clear();
        while (!wave.empty()) {
            const int t = wave.back();
            wave.pop_back();
            for (int edge = 3 * t; edge < 3 * t + 3; ++edge) {
                if (twins_[edge] < 0 || triangles[twins_[edge] / 3].type != TriangulateTri::kUnreached) continue;
                if (isConstraint(edge)) {
                    frontier.push_back(twins_[edge] / 3);
                } else {
                    reach(twins_[edge] / 3);
                }
            }
        }
    }
}

void Triangulate::getTrisByType(std::vector<int>& tris, int mask) const {
    collectCorners(triangles, mask, tris, [](int point) { return point; });
}

void Triangulate::getTrisByType(std::vector<PairInt>& tris, int mask) const {
    collectCorners(triangles, mask, tris, [&](int point) { return delaunay.points[point]; });
}

void Triangulate::getTrisByType(std::vector<FVector2D>& tris, int mask) const {
    collectCorners(triangles, mask, tris, [&](int point) { return fromGrid(delaunay.points[point], delaunay.scale); });
}

int64_t Triangulate::area2(const std::vector<int>& ring) const {
    if (ring.empty()) return 0;
    return delaunay.area2(ring) +
           VexaMathHelper::crossProduct(delaunay.points[ring.back()], delaunay.points[ring.front()]);
}
