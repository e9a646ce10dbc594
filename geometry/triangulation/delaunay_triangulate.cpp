#include "geometry/triangulation/delaunay_triangulate.h"

#include <cmath>

#include "geometry/vexa_math_helper.h"

namespace {

constexpr int64_t kStartRectangleReach = 5;  // extents of the points, from their centre

}  // namespace

DelaunayTriangulateTri::Circle DelaunayTriangulateTri::circumcircle(const std::vector<PairInt>& points) const {
    const auto lift = [](const PairInt& p) { return __int128_t{int64_t{p.x} * p.x} + int64_t{p.y} * p.y; };
    const PairInt &p1 = points[a], &p2 = points[b], &p3 = points[c];
    const int64_t x21 = int64_t{p2.x} - p1.x, y21 = int64_t{p2.y} - p1.y;
    const int64_t x31 = int64_t{p3.x} - p1.x, y31 = int64_t{p3.y} - p1.y;
    const __int128_t t = lift(p3) - lift(p1);
    const __int128_t u = lift(p1) - lift(p2);
    const auto divisor = static_cast<double>(2 * (__int128_t{x31} * y21 - __int128_t{y31} * x21));

    const double centreX = static_cast<double>(t * y21 + u * y31) / divisor;
    const double centreY = static_cast<double>(t * x21 + u * x31) / -divisor;
    const double squaredRadius = (p1.x - centreX) * (p1.x - centreX) + (p1.y - centreY) * (p1.y - centreY);
    return {centreX, centreY, squaredRadius, std::sqrt(squaredRadius)};
}

void DelaunayTriangulate::clear() {
    points.clear();
    pointIndex.clear();
    triangles.clear();
    twins.clear();
}

void DelaunayTriangulate::addPnt(const PairInt& p, int& index) {
    const int count = static_cast<int>(points.size());
    if (count > 0 && points.back() == p) {  // a segment of a path starts where the last one ended
        index = count - 1;
        return;
    }
    index = pointIndex.findOrAdd(VexaMathHelper::pntKey(p), count);
    if (index == count) points.push_back(p);
}

void DelaunayTriangulate::addPathSeg(const PairInt& a, const PairInt& b, int& ia, int& ib) {
    addPnt(a, ia);
    addPnt(b, ib);
}

void DelaunayTriangulate::triangulate() {
    genBound();
    insertPnts();
}

void DelaunayTriangulate::triangulate(const std::vector<FVector2D>& pts, std::vector<int>& pntIdx) {
    clear();
    pointIndex.reserve(pts.size() + 4);
    pntIdx.resize(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) addPnt(toGrid(pts[i], scale), pntIdx[i]);
    triangulate();
}

void DelaunayTriangulate::genBound() {
    const GridBox extent = points.empty() ? GridBox{0, 0, 0, 0} : GridBox::around(points);
    const int64_t reach = kStartRectangleReach * (std::max(extent.width(), extent.height()) + 1);
    const int64_t centreX = (int64_t{extent.minX} + extent.maxX) >> 1;
    const int64_t centreY = (int64_t{extent.minY} + extent.maxY) >> 1;
    startRectangle = {clampToGrid(centreX - reach), clampToGrid(centreX + reach), clampToGrid(centreY - reach),
                      clampToGrid(centreY + reach)};

    const int n = static_cast<int>(points.size());
    for (const int32_t x : {startRectangle.minX, startRectangle.maxX}) {
        for (const int32_t y : {startRectangle.minY, startRectangle.maxY}) {
            pointIndex.set(VexaMathHelper::pntKey(x, y), static_cast<int>(points.size()));
            points.emplace_back(x, y);
        }
    }
    triangles = {{n, n + 3, n + 1}, {n, n + 2, n + 3}};
    twins = {5, -1, -1, -1, -1, 0};
}

void DelaunayTriangulate::getBoundEdges(std::vector<unsigned long long>& edges) const {
    const int n = static_cast<int>(points.size());
    edges = {VexaMathHelper::edgeKey(n - 4, n - 3), VexaMathHelper::edgeKey(n - 4, n - 2),
             VexaMathHelper::edgeKey(n - 3, n - 1), VexaMathHelper::edgeKey(n - 2, n - 1)};
}

void DelaunayTriangulate::getResultTris(std::vector<int>& tris) const {
    tris.clear();
    tris.reserve(3 * triangles.size());
    for (const DelaunayTriangulateTri& tri : triangles) tris.insert(tris.end(), {tri.a, tri.b, tri.c});
}

void DelaunayTriangulate::getResultTris(std::vector<FVector2D>& tris) const {
    tris.clear();
    tris.reserve(3 * triangles.size());
    for (const DelaunayTriangulateTri& tri : triangles) {
        for (const int corner : {tri.a, tri.b, tri.c}) tris.push_back(fromGrid(points[corner], scale));
    }
}

int64_t DelaunayTriangulate::area2(const std::vector<int>& ring) const {
    int64_t sum = 0;
    for (size_t j = 1; j < ring.size(); ++j) sum += VexaMathHelper::crossProduct(points[ring[j - 1]], points[ring[j]]);
    return sum;
}
