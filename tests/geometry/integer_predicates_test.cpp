#include <gmock/gmock.h>

#include <random>

#include "geometry/vexa_math_helper.h"
#include "tests/kit/vector_checks.h"

namespace {

using Helper = VexaMathHelper;
using Point = QelTripleInt;

PairInt latticePoint(std::mt19937& random) {
    return {static_cast<int>(random() % 7) - 3, static_cast<int>(random() % 7) - 3};
}

/// Onto a tilted plane, and so far apart that a product of cross products is far beyond 64 bits.
constexpr int kStretch = 10'000'019;
Point lifted(const PairInt& p) { return {kStretch * p.x, kStretch * p.y, kStretch * (2 * p.x - 3 * p.y)}; }
constexpr Point kTilt(-2, 3, 1);

TEST(IntegerSegments, ContactsAgreeWithTheParametricSolution) {
    std::mt19937 random(5);
    for (int round = 0; round < 5000; ++round) {
        const PairInt s1[2] = {latticePoint(random), latticePoint(random)};
        const PairInt s2[2] = {latticePoint(random), latticePoint(random)};
        const PairInt u = s1[1] - s1[0], v = s2[1] - s2[0], w = s2[0] - s1[0];
        const double determinant = u.x * v.y - u.y * v.x;
        if (determinant == 0) continue;
        const double t = (w.x * v.y - w.y * v.x) / determinant, s = (w.x * u.y - w.y * u.x) / determinant;
        const bool touch = t >= 0 && t <= 1 && s >= 0 && s <= 1;
        const bool bbox = round % 2 == 0;

        const auto flat = [](const PairInt& p) { return FVector2D(p.x, p.y); };
        ASSERT_EQ(Helper::segInterSeg(flat(s1[0]), flat(s1[1]), flat(s2[0]), flat(s2[1]), bbox), touch);
        PairInt cell;
        ASSERT_EQ(Helper::segInterSeg(s1, s2, cell, bbox), touch);
        const Point a[2] = {lifted(s1[0]), lifted(s1[1])};
        Point b[2] = {lifted(s2[0]), lifted(s2[1])};
        DVector3D at;
        ASSERT_EQ(Helper::segInterSeg(a, b, at, bbox), touch);
        ASSERT_EQ(Helper::segInterSeg0(a, b, bbox), t > 0 && t < 1 && s > 0 && s < 1);
        if (touch) {
            EXPECT_TRUE(kit::closeTo(at, DVector3D(a[0]) * (1 - t) + DVector3D(a[1]) * t));
            EXPECT_TRUE(Helper::isSamePnt(DVector2D(cell.x, cell.y), DVector2D(at) / kStretch, 0.500001));
        }
        ++b[0].z, ++b[1].z;
        ASSERT_FALSE(Helper::segInterSeg(a, b, bbox));
    }
}

TEST(IntegerSegments, OnlyTheBoxTestSeparatesCollinearOnes) {
    const PairInt near[2] = {{0, 0}, {10, 0}}, far[2] = {{20, 0}, {30, 0}};
    const Point a[2] = {lifted(near[0]), lifted(near[1])}, b[2] = {lifted(far[0]), lifted(far[1])};
    for (const bool bbox : {false, true}) {
        EXPECT_EQ(Helper::segInterSeg(near, far, bbox), !bbox);
        EXPECT_EQ(Helper::segInterSeg(a, b, bbox), !bbox);
        EXPECT_EQ(Helper::pntOnSeg(far[0], near[1], near[0], bbox), !bbox);
        EXPECT_EQ(Helper::pntOnSeg0(b[0], a[0], a[1], bbox), !bbox);
        EXPECT_TRUE(Helper::pntOnSeg(a[1], a[0], a[1], bbox));
        EXPECT_FALSE(Helper::pntOnSeg0(a[1], a[0], a[1], bbox));
    }
}

TEST(IntegerSegments, CrossingsRoundAwayFromZeroAndProjectionsTruncate) {
    const PairInt rising[2] = {{0, -5}, {5, 0}}, falling[2] = {{0, 0}, {5, -5}};
    PairInt cell;
    ASSERT_TRUE(Helper::segInterSeg(rising, falling, cell, true));
    EXPECT_EQ(cell, PairInt(3, -3));
    // Ends so far apart that their differences leave 32 bits.
    constexpr int kFar = 2'000'000'000;
    const PairInt across[2] = {{-kFar, -kFar + 2}, {kFar, kFar + 2}}, down[2] = {{-kFar, kFar}, {kFar, -kFar}};
    const PairInt corner[2] = {{kFar, -kFar}, {kFar - 10, -kFar + 10}};
    ASSERT_TRUE(Helper::segInterSeg(across, down, cell, false));
    EXPECT_EQ(cell, PairInt(-1, 1));
    EXPECT_FALSE(Helper::segInterSeg(across, corner, false));

    const Point a[2] = {{0, -5, 1}, {5, 0, 1}}, b[2] = {{0, 0, 1}, {5, -5, 1}};
    Point point;
    ASSERT_TRUE(Helper::segInterSeg0(a, b, point, true));
    EXPECT_EQ(point, Point(3, -3, 1));
    Helper::pntDistSeg({5, 0, 1}, b[0], b[1], point);
    EXPECT_EQ(point, Point(2, -2, 1));
}

TEST(IntegerTriangles, ContainmentAndPiercingAgreeWithBarycentricCoordinates) {
    std::mt19937 random(6);
    for (int round = 0; round < 5000; ++round) {
        const PairInt a = latticePoint(random), b = latticePoint(random), c = latticePoint(random),
                      p = latticePoint(random);
        const auto area = [](PairInt o, PairInt u, PairInt v) {
            return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
        };
        const int whole = area(a, b, c);
        if (whole == 0) continue;
        const int least = std::min({area(p, b, c) * whole, area(a, p, c) * whole, area(a, b, p) * whole});
        const Point tri[3] = {lifted(a), lifted(b), lifted(c)};
        const Point q = lifted(p);
        const bool bbox = round % 2 == 0;
        ASSERT_EQ(Helper::pntOnTri(q, tri, bbox), least >= 0);
        ASSERT_EQ(Helper::pntOnTri0(q, tri, bbox), least > 0);
        ASSERT_EQ(Helper::pntOnTri(q, tri, kTilt, bbox), least >= 0 && whole > 0);
        ASSERT_EQ(Helper::pntOnTri0(q, tri, kTilt, bbox), least > 0 && whole > 0);
        ASSERT_FALSE(Helper::pntOnTri({q.x, q.y, q.z + 1}, tri, bbox));

        if (least == 0) continue;
        const Point below(q.x - 7000, q.y + 1000, q.z - 90000), above(q.x + 14000, q.y - 2000, q.z + 180000);
        Point at;
        ASSERT_EQ(Helper::segInterTri(below, above, tri, kTilt, at, bbox), least > 0);
        ASSERT_TRUE(least < 0 || at == q);
        ASSERT_EQ(Helper::segInterTri(q, above, tri, kTilt, at, bbox), least > 0);
        ASSERT_FALSE(Helper::segInterTri(q, below, tri, kTilt, at, bbox));
    }
}

TEST(TriangleSplit, PiecesKeepTheOrientationAndCoverTheTriangle) {
    const PairInt points[] = {{0, 0}, {8, 0}, {0, 8}, /* on the edges: */ {2, 0}, {5, 3}, {0, 4}};
    const int ids[3] = {0, 1, 2};
    const struct {
        int vertexHits[3], edgeHits[3];
        size_t pieces;
    } cuts[] = {{{0, -1, -1}, {-1, 4, -1}, 2}, {{-1, 1, -1}, {-1, -1, 5}, 2}, {{-1, -1, 2}, {3, -1, -1}, 2},
                {{-1, -1, -1}, {3, 4, -1}, 3}, {{-1, -1, -1}, {-1, 4, 5}, 3}, {{-1, -1, -1}, {3, -1, 5}, 3},
                {{0, 1, -1}, {-1, -1, -1}, 0}, {{-1, -1, -1}, {3, -1, -1}, 0}};
    std::vector<TripleInt2> pieces;
    for (const auto& cut : cuts) {
        oneLineInterTri(ids, cut.vertexHits, cut.edgeHits, pieces);
        ASSERT_EQ(pieces.size(), cut.pieces);
        int64_t total = 0;
        for (const auto [a, b, c] : pieces) {
            const int64_t area = Helper::crossProduct(points[b] - points[a], points[c] - points[a]);
            EXPECT_GT(area, 0);
            total += area;
        }
        EXPECT_EQ(total, pieces.empty() ? 0 : 64);
    }
}

TEST(Keys, KeepNegativeCoordinatesAndEdgeDirections) {
    int x = 0, y = 0;
    Helper::revPntKey(Helper::pntKey(3, -2), x, y);
    EXPECT_EQ(PairInt(x, y), PairInt(3, -2));
    EXPECT_EQ(Helper::edgeKey(7, 3), 0x3'00000007u);
    EXPECT_EQ(Helper::edgeKey2(7, 3), 0x7'00000003u);
    EXPECT_EQ(Helper::biFindCellIdx({2, 4, 8}, 8), 2);
    EXPECT_EQ(Helper::biFindCellIdx({2, 4, 8}, 5), -1);
}

TEST(GridSteps, LeftCellsAreTheNeighboursOfBothEndsOnTheLeft) {
    for (int code = 0; code < 9; ++code) {
        const PairInt step(code % 3 - 1, code / 3 - 1);
        std::vector<Helper::IntPair> expected, cells;
        for (int cell = 0; cell < 9; ++cell) {
            const PairInt p(cell % 3 - 1, cell / 3 - 1);
            if (Helper::crossProduct(step, p) > 0 && Helper::isSamePnt(p, step, 1))
                expected.emplace_back(5 + p.x, 7 + p.y);
        }
        Helper::getLeftCells(5, 7, 5 + step.x, 7 + step.y, cells);
        EXPECT_THAT(cells, testing::UnorderedElementsAreArray(expected));
    }
}

}  // namespace
