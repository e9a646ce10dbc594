#include <gmock/gmock.h>

#include <set>

#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"
#include "tests/kit/polygons.h"

namespace {

using namespace kit;
using testing::ElementsAre;
using Corners = std::array<int, 3>;

GridRing randomPoints(std::mt19937& random, int count, int side) {
    GridRing points(count);
    for (PairInt& p : points) p = {int(random() % side) - side / 2, int(random() % side) - side / 2};
    return points;
}

DelaunayTriangulate delaunayOf(const GridRing& points) {
    DelaunayTriangulate delaunay(1);
    int index = 0;
    for (const PairInt& p : points) delaunay.addPnt(p, index);
    delaunay.triangulate();
    return delaunay;
}

/// Bowyer-Watson at its plainest, in index order; the last four points are the start corners.
std::set<Corners> insertOneByOne(const GridRing& points) {
    const int n = int(points.size()) - 4;
    std::set<Corners> triangles = {{n, n + 3, n + 1}, {n, n + 2, n + 3}};
    for (int i = 0; i < n; ++i) {
        std::set<std::pair<int, int>> boundary;
        std::erase_if(triangles, [&](const Corners& t) {
            __int128_t determinant = 0;
            for (int k = 0; k < 3; ++k) {
                const PairInt a = points[t[k]] - points[i], b = points[t[(k + 1) % 3]] - points[i],
                              c = points[t[(k + 2) % 3]] - points[i];
                determinant += __int128_t{VexaMathHelper::dotProduct(a, a)} * VexaMathHelper::crossProduct(b, c);
            }
            if (determinant < 0) return false;
            for (int k = 0; k < 3; ++k) {
                if (!boundary.erase({t[(k + 1) % 3], t[k]})) boundary.insert({t[k], t[(k + 1) % 3]});
            }
            return true;
        });
        for (const auto& [a, b] : boundary) triangles.insert({i, a, b});
    }
    return triangles;
}

TEST(Delaunay, EqualsInsertionInIndexOrderAlsoOnLatticesAndWideSets) {
    std::vector<GridRing> sets = {{}, {{3, 4}}, {{0, 0}, {10, 0}, {20, 0}}, regularPolygon(48, {7, -9}, 25)};
    std::mt19937 random(1);
    for (const int side : {3, 6, 12, 1000, 100'000'000}) {
        for (int i = 0; i < 6; ++i) sets.push_back(randomPoints(random, 80, side));
    }
    sets.push_back(randomPoints(random, 80, 8));
    for (PairInt& p : sets.back()) p = p * 12'345'677;

    for (const GridRing& points : sets) {
        const DelaunayTriangulate delaunay = delaunayOf(points);
        std::set<Corners> triangles;
        for (const DelaunayTriangulateTri& t : delaunay.triangles) {
            triangles.insert({t.a, t.b, t.c});
            const auto [x, y, squaredRadius, radius] = t.circumcircle(delaunay.points);
            ASSERT_NEAR(std::hypot(delaunay.points[t.c].x - x, delaunay.points[t.c].y - y), radius, 1e-9 * radius);
        }
        ASSERT_EQ(triangles, insertOneByOne(delaunay.points));
        ASSERT_TRUE(std::ranges::is_sorted(delaunay.triangles, {}, &DelaunayTriangulateTri::a));
    }
}

TEST(Delaunay, FloatPointsShareTheirGridPoint) {
    DelaunayTriangulate delaunay(10);
    std::vector<int> indices;
    delaunay.triangulate({{9, 9}}, indices);
    delaunay.triangulate({{0.09f, -0.09f}, {1, 0}, {0, 0}, {0, 1}}, indices);
    EXPECT_THAT(indices, ElementsAre(0, 1, 0, 2));
    EXPECT_EQ(delaunay.startRectangle, (GridBox{-50, 60, -50, 60}));

    FloatRing corners;
    delaunay.getResultTris(corners);
    ASSERT_EQ(corners.size(), 3u * 8);
    double area = 0;
    for (size_t i = 0; i < corners.size(); i += 3)
        area += signedArea(FloatRings{{corners[i], corners[i + 1], corners[i + 2]}});
    EXPECT_EQ(area, 11 * 11);
}

TEST(SegInterScan, OrdersAndMergesTiltedEdges) {
    Triangulate triangulator(1, /*alternativeMode=*/true);
    triangulator.preprocessPaths(GridRings{gridRectangle(0, 0, 10, 10), {{7, 7}, {7, 7}}, {{0, 0}, {0, 9}}},
                                 /*rebuild=*/true);
    using Record = std::array<int, 6>;
    std::vector<Record> records;
    records.reserve(triangulator.scan.segments.size());
    for (const auto& s : triangulator.scan.segments) {
        records.push_back({s->upper.x, s->upper.y, s->lower.x, s->lower.y, s->downCount, s->upCount});
    }
    EXPECT_THAT(records, ElementsAre(Record{10, 10, 0, 9, 1, 0}, Record{10, 10, 10, -1, 0, 1}, Record{0, 9, 0, 0, 2, 1},
                                     Record{0, 0, 10, -1, 1, 0}));
    EXPECT_THAT(triangulator.nodedSegments, ElementsAre());
}

/// The area of the triangles of a type, none of which may be flat or turned over.
double areaOfType(const Triangulate& triangulator, int mask) {
    GridRing corners;
    triangulator.getTrisByType(corners, mask);
    double sum = 0;
    for (size_t i = 0; i < corners.size(); i += 3) {
        const double area = signedArea(GridRings{{corners[i], corners[i + 1], corners[i + 2]}});
        EXPECT_GT(area, 0);
        sum += area;
    }
    return sum;
}

void expectEveryConstraintIsAnEdge(const Triangulate& triangulator) {
    std::vector<int> corners;
    triangulator.getTrisByType(corners, TriangulateTri::kOutside | TriangulateTri::kSolid | TriangulateTri::kHole);
    EXPECT_EQ(corners.size() / 3, 2 * triangulator.delaunay.points.size() - 6);  // so no vertex is lost
    std::set<unsigned long long> edges;
    for (size_t i = 0; i < corners.size(); ++i)
        edges.insert(VexaMathHelper::edgeKey(corners[i], corners[i / 3 * 3 + (i + 1) % 3]));
    for (const unsigned long long key : triangulator.constraintEdges) ASSERT_TRUE(edges.contains(key));
}

TEST(ConstrainedTriangulation, FillsStarsWithAndWithoutHolesExactly) {
    Triangulate triangulator(1, false);
    for (int seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        GridRings rings = {randomStar(random, 60, {-300, 200}, 3000, 20000)};
        if (seed % 2) rings.push_back(reversedRing(randomStar(random, 60, {-300, 200}, 400, 2900)));
        triangulator.triangulatePathsStrict(toFloatRings(rings), /*rebuild=*/true);
        ASSERT_EQ(triangulator.constraintEdges.size(), 60 * rings.size());
        expectEveryConstraintIsAnEdge(triangulator);
        ASSERT_EQ(areaOfType(triangulator, TriangulateTri::kSolid), signedArea(rings));
        ASSERT_EQ(areaOfType(triangulator, TriangulateTri::kSolid | TriangulateTri::kHole),
                  signedArea(GridRings{rings[0]}));
    }
}

TEST(ConstrainedTriangulation, ClassifiesByTheFewestConstraintsCrossed) {
    const struct {
        const char* name;
        GridRings rings;
        double solid, holes;
    } cases[] = {
        {"nothing", {}, 0, 0},
        {"shared edge", {gridRectangle(0, 0, 10, 10), gridRectangle(10, 0, 20, 10)}, 200, 0},
        {"three deep", {gridRectangle(0, 0, 10, 10), gridRectangle(2, 2, 8, 8), gridRectangle(4, 4, 6, 6)}, 68, 32},
        {"bow tie", {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, 50, 0},
        {"an edge hangs into a cavity",
         {{{32, 12}, {37, 12}, {12, 6}, {26, 9}, {25, 4}, {14, 2}, {7, 2}, {10, 10}, {19, 11}}},
         148.5,
         0},
    };
    Triangulate triangulator(1, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        triangulator.triangulatePathsStrict(toFloatRings(c.rings), /*rebuild=*/true);
        expectEveryConstraintIsAnEdge(triangulator);
        EXPECT_EQ(areaOfType(triangulator, TriangulateTri::kSolid), c.solid);
        EXPECT_EQ(areaOfType(triangulator, TriangulateTri::kHole), c.holes);
    }
}

TEST(ConstrainedTriangulation, ListsTheTrianglesThatGaveWayToAConstraint) {
    Triangulate triangulator(1, false);
    triangulator.triangulatePathsStrict({{{0, 0}, {100, 0}, {100, 3}, {50, 1}, {0, 3}}}, /*rebuild=*/true);
    FloatRing deleted;
    triangulator.getTrisByType(deleted, TriangulateTri::kDeleted);
    EXPECT_EQ(deleted.size(), 3u * 3);
    EXPECT_EQ(areaOfType(triangulator, TriangulateTri::kSolid), 200);
}

TEST(ConstrainedTriangulation, TakesConstraintsThroughVerticesAndSurvivesCrossingOnes) {
    for (int seed = 0; seed < 100; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        GridRing points = {{-12, -12}, {12, -6}, {0, 12}};
        std::ranges::copy(randomPoints(random, 120, 25), std::back_inserter(points));
        Triangulate triangulator(1, false);
        triangulator.delaunay = delaunayOf(points);
        triangulator.constraintEdges = {VexaMathHelper::edgeKey(0, 1), VexaMathHelper::edgeKey(1, 2),
                                        VexaMathHelper::edgeKey(2, 0)};
        triangulator.triangulate();
        expectEveryConstraintIsAnEdge(triangulator);
        ASSERT_EQ(areaOfType(triangulator, TriangulateTri::kSolid), 252);

        for (int i = 3; i < 40; i += 2) triangulator.constraintEdges.insert(VexaMathHelper::edgeKey(i, i + 1));
        triangulator.triangulate();
        const GridBox& all = triangulator.delaunay.startRectangle;
        ASSERT_EQ(areaOfType(triangulator, ~TriangulateTri::kDeleted), all.width() * all.height());
    }
}

}  // namespace
