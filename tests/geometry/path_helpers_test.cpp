#include <gtest/gtest.h>

#include <array>
#include <clipper.hpp>
#include <map>
#include <random>

#include "geometry/vexa_math_helper.h"
#include "tests/kit/vector_checks.h"

namespace {

using Helper = VexaMathHelper;
using Path = std::vector<FVector2D>;
using IntPath = std::vector<PairInt>;
using SpacePath = std::vector<FVector3D>;

TEST(Rings, AreaAndContainmentAgreeWithClipper) {
    // On so small a lattice most rays run through corners and along edges.
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        IntPath ring(3 + random() % 8);
        Path floats;
        for (PairInt& p : ring) {
            p = {static_cast<int>(random() % 6), static_cast<int>(random() % 6)};
            floats.emplace_back(p.x, p.y);
        }
        ClipperLib::Path reference;
        Helper::convertToClipperPath(ring, reference);
        ASSERT_EQ(Helper::area(floats), ClipperLib::Area(reference));
        ASSERT_EQ(Helper::area2(ring), 2 * ClipperLib::Area(reference));
        ASSERT_EQ(Helper::area2(reference), Helper::area2(ring));
        for (int x = -1; x < 7; ++x) {
            for (int y = -1; y < 7; ++y) {
                const bool inside = ClipperLib::PointInPolygon({x, y}, reference) != 0;
                ASSERT_EQ(Helper::pntInClosedPathInt({x, y}, ring), inside);
                ASSERT_EQ(Helper::pntInClosedPath(FVector2D(x, y), floats), inside);
            }
        }
    }
    EXPECT_FALSE(Helper::pntInClosedPathInt({0, 0}, {}));
    EXPECT_TRUE(Helper::pntInClosedPathInt({1, 0}, {{3, 0}, {0, 0}}));
}

TEST(Rings, TouchingRingsAreToldApartInEitherOrientation) {
    IntPath ell = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    const struct {
        const char* name;
        IntPath ring;
        bool inside;
    } cases[] = {
        {"itself", ell, true},
        {"free", {{1, 1}, {5, 1}, {1, 5}}, true},
        {"of its corners", {{0, 0}, {20, 0}, {10, 10}}, true},
        {"of its corners, sharing no edge", {{20, 0}, {10, 10}, {0, 20}, {10, 10}, {0, 0}}, true},
        {"inscribed", {{5, 0}, {10, 10}, {0, 5}}, true},
        {"filling the notch", {{20, 10}, {10, 20}, {10, 10}}, false},
        {"touching from outside", {{15, 10}, {18, 15}, {12, 15}}, false},
        {"in the notch, on its edge and corners", {{20, 10}, {10, 20}, {15, 10}}, false},
        {"inside, on its edge and corners", {{10, 10}, {0, 20}, {0, 10}}, true},
        {"an edge", {{10, 10}, {20, 10}}, true},
        {"a chord", {{10, 20}, {20, 10}}, false},
        {"empty", {}, false},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (auto [name, ring, inside] : cases) {
            EXPECT_EQ(Helper::pathContainPathInt(ell, ring), inside) << name;
            std::ranges::reverse(ring);
            EXPECT_EQ(Helper::pathContainPathInt(ell, ring), inside) << name << ", reversed";
        }
        std::ranges::reverse(ell);
    }

    const Path square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_TRUE(Helper::pathContainPath(square, square, /*leftSide=*/true));
    EXPECT_FALSE(Helper::pathContainPath(square, square, /*leftSide=*/false));
    EXPECT_TRUE(Helper::pathContainPath(square, {{0.5f, 0.5f}, {0.501f, 0.5f}, {0.5f, 0.501f}}, false));
}

TEST(PathTidying, RepeatsKeepTheLastOfARunAndTinyEdgesTheFirst) {
    IntPath creeping = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {9, 0}, {9, 9}, {2, 1}, {0, 1}};
    Helper::removeRepeatedPnts(creeping, 1);
    EXPECT_EQ(creeping, (IntPath{{1, 0}, {3, 0}, {9, 0}, {9, 9}}));
    IntPath dot(4, {2, 2});
    Helper::removeRepeatedPnts0(dot);
    EXPECT_EQ(dot.size(), 1u);

    Path closed = {{0, 0}, {0.25f, 0}, {0.5f, 0.5f}, {3, 0}, {0, 0.25f}, {0, 0}};
    Helper::eliminatePathTinySegs(closed, 0.5);
    EXPECT_EQ(closed, (Path{{0, 0}, {0.5f, 0.5f}, {3, 0}, {0, 0}}));
    SpacePath inclusive = {{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    Helper::eliminatePathTinySegs(inclusive, 0.5);
    EXPECT_EQ(inclusive, SpacePath(1));
}

TEST(PathTidying, StraightRunsMergeButSlowCurvesSurvive) {
    Path square = {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
    Helper::mergePathSegs(square);
    EXPECT_EQ(square, (Path{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}));

    Path circle;
    Helper::genCircle(100, 900, circle);
    Helper::mergePathSegs(circle);
    EXPECT_NEAR(circle.size(), 900 / 8.0, 2);  // the eighth turn of 0.4 degrees ends a run
    EXPECT_NEAR(Helper::area(circle), std::numbers::pi * 1e4, 30);
}

TEST(PathTidying, PointsNearAChordGoWhileCornersAndSpikesStay) {
    using Ring = std::vector<ClipperLib::IntPoint>;
    // A square of side 300 whose sides zigzag by 2 units, with a spike that runs back along its own line.
    Ring ring;
    for (int x = 0; x < 300; x += 10) ring.emplace_back(x, x % 20 == 0 ? 0 : 2);
    for (int y = 0; y < 300; y += 10) ring.emplace_back(300, y);
    ring.emplace_back(300, 300);
    ring.emplace_back(150, 300);
    ring.emplace_back(150, 400);
    ring.emplace_back(150, 310);
    ring.emplace_back(140, 300);
    ring.emplace_back(0, 300);
    const Ring before = ring;
    Helper::dropPointsNearChords(ring, 2.5, 1e9);

    EXPECT_EQ(ring.front(), before.front());
    for (const ClipperLib::IntPoint corner : {ClipperLib::IntPoint(300, 0), {300, 300}, {150, 400}, {0, 300}}) {
        EXPECT_NE(std::ranges::find(ring, corner), ring.end()) << corner.X << ", " << corner.Y;
    }
    EXPECT_LT(ring.size(), 15u);
    // Every point dropped stays near the ring that is left.
    for (const ClipperLib::IntPoint& point : before) {
        double nearest = 1e9;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const FVector2D a(ring[i].X, ring[i].Y), b(ring[(i + 1) % ring.size()].X, ring[(i + 1) % ring.size()].Y);
            FVector2D onSegment;
            nearest = std::min(nearest, Helper::pntDistSeg(FVector2D(point.X, point.Y), a, b, onSegment));
        }
        EXPECT_LE(nearest, 2.5) << point.X << ", " << point.Y;
    }

    // A long straight edge is cut into chords of a bounded number of points, or of a bounded length; a triangle
    // stays as it is.
    Ring edge;
    for (int x = 0; x < 1000; ++x) edge.emplace_back(x, 0);
    edge.emplace_back(500, 500);
    Ring shorter = edge;
    Helper::dropPointsNearChords(edge, 2.5, 1e9);
    EXPECT_GT(edge.size(), 1000u / 32);
    EXPECT_LT(edge.size(), 1000u / 16);
    Helper::dropPointsNearChords(shorter, 2.5, 10);
    EXPECT_EQ(shorter.size(), 1000u / 10 + 2);  // every tenth point, the last of the edge and the apex
    Ring triangle = {{0, 0}, {1, 0}, {0, 1}};
    Helper::dropPointsNearChords(triangle, 100, 1e9);
    EXPECT_EQ(triangle.size(), 3u);
}

TEST(PathTidying, AClockwiseRingIsReversedAboutItsFirstPoint) {
    SpacePath ring = {{5, 0, 0}, {5, 2, 0}, {5, 2, 3}, {5, 0, 3}};
    EXPECT_EQ(Helper::area(ring), FVector3D(6, 0, 0));
    for (int pass = 0; pass < 2; ++pass) {
        Helper::checkPathDir(ring, {-1, 0, 0});
        EXPECT_EQ(ring, (SpacePath{{5, 0, 0}, {5, 0, 3}, {5, 2, 3}, {5, 2, 0}}));
    }
}

TEST(Sampling, StepsAreEqualAndBelowTheSpacing) {
    SpacePath line;
    Helper::sampleSeg(FVector3D(1, 1, 1), FVector3D(5, 1, -3), 1.25, line);
    EXPECT_EQ(line, (SpacePath{{1, 1, 1}, {2, 1, 0}, {3, 1, -1}, {4, 1, -2}, {5, 1, -3}}));
    Path points;
    Helper::sampleSeg(FVector2D(0, 0), FVector2D(10, 0), 1, points);
    EXPECT_EQ(points.size(), 12u);
    Helper::samplePath({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1.5, 5, points);
    EXPECT_EQ(points, (Path{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}}));
    for (const double spacing : {0.0, -1.0, std::nan(""), 1e-300}) {
        Helper::sampleSeg(FVector2D(0, 0), FVector2D(10, 0), spacing, points);
        EXPECT_EQ(points, (Path{{0, 0}, {10, 0}}));
    }
}

/// The directed edges of some triangles that no opposite edge cancels, less those of `expected`.
int strayRimEdges(const SpacePath& corners, const std::vector<SpacePath>& expected) {
    std::map<std::array<float, 6>, int> balance;
    const auto add = [&](const FVector3D& a, const FVector3D& b) {
        ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
        --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
    };
    for (size_t i = 0; i < corners.size(); ++i) add(corners[i], corners[i % 3 == 2 ? i - 2 : i + 1]);
    for (const SpacePath& rim : expected) {
        for (size_t i = 1; i < rim.size(); ++i) add(rim[i], rim[i - 1]);
    }
    return static_cast<int>(std::ranges::count_if(balance, [](const auto& edge) { return edge.second > 0; }));
}

SpacePath reversed(const SpacePath& path) { return {path.rbegin(), path.rend()}; }

TEST(Bands, CloseRoundVeryDifferentRingsFromAnyStart) {
    Path circle;
    Helper::genCircle(1, 12, circle);
    SpacePath top;
    for (const FVector2D& p : circle) top.emplace_back(p, 1);
    top.push_back(top.front());
    SpacePath rectangle = {{-30, -2, 0}, {50, -2, 0}, {50, 2, 0}, {-30, 2, 0}};
    for (int start = 0; start < 4; ++start) {
        std::ranges::rotate(rectangle, rectangle.begin() + 1);
        SpacePath bottom = rectangle;
        bottom.push_back(bottom.front());
        SpacePath corners, normals;
        Helper::triangulateBetweenTwoPathsSimple(top, bottom, corners, normals, 0);
        EXPECT_EQ(corners.size(), 3u * 16);
        EXPECT_EQ(strayRimEdges(corners, {reversed(top), bottom}), 0);
        Helper::triangulateBetweenTwoPathsSimple(rectangle, {top.begin() + 1, top.end()}, corners, normals, 2);
        EXPECT_EQ(strayRimEdges(corners, {reversed(bottom), top}), 0);
    }
}

TEST(Bands, FillTheStripBetweenOpenPaths) {
    const SpacePath a = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    SpacePath corners, normals;
    const auto expectStrip = [&](SpacePath b) {
        EXPECT_EQ(normals, SpacePath(3 * (a.size() + b.size() - 2), {0, 1, 0}));
        b.push_back(a.back());
        EXPECT_EQ(strayRimEdges(corners, {b, reversed(a), {a.front(), b.front()}}), 0);
    };
    for (const SpacePath& b : {SpacePath{{1, 0, 1}}, SpacePath{{0, 0, 1}, {3, 0, 1}, {4, 0, 1}, {9, 0, 1}}}) {
        Helper::triangulateBetweenTwoOpenPaths(a, b, corners, normals);
        expectStrip(b);
    }
    const SpacePath twin = {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}};
    Helper::triangulateBetweenTwoOpenPathsSimple(a, twin, corners, normals);
    expectStrip(twin);
    Helper::triangulateBetweenTwoOpenPaths(a, twin, corners, normals);
    EXPECT_EQ(corners[1], a[1]) << "a tie advances along the first path";

    Helper::triangulateBetweenTwoOpenPaths(a, {}, corners, normals);
    EXPECT_TRUE(corners.empty());
    Helper::triangulateBetweenTwoPathsSimple({}, a, corners, normals, 5);
    EXPECT_TRUE(corners.empty());
}

}  // namespace
