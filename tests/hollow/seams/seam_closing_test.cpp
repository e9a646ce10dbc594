#include "hollow/seams/seam_closing.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <tuple>

#include "tests/kit/mesh_oracles.h"
#include "tests/kit/peak_memory.h"

namespace {

constexpr float kSide = 10;  // mm

std::vector<FVector3D> cornersOf(const kit::Triangles& triangles) {
    std::vector<FVector3D> corners;
    for (const kit::Triangle& t : triangles) corners.insert(corners.end(), t.begin(), t.end());
    return corners;
}

kit::Triangles trianglesOf(const std::vector<FVector3D>& corners) {
    kit::Triangles triangles;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
        triangles.push_back({corners[i], corners[i + 1], corners[i + 2]});
    return triangles;
}

/// A cube whose top is fanned from a corner `bulge` (mm) outside the middle of one top edge, which the side below
/// runs whole: at 0 a T-junction, a little inside a sliver of a gap, a little outside an overhang.
kit::Triangles cubeWithFannedTop(float bulge) {
    kit::Triangles cube = kit::box({0, 0, 0}, {kSide, kSide, kSide});
    std::erase_if(cube, [](const kit::Triangle& t) {
        return std::ranges::all_of(t, [](const FVector3D& p) { return p.z == kSide; });
    });
    const FVector3D middle(kSide / 2, -bulge, kSide);
    const FVector3D a(kSide, 0, kSide), b(kSide, kSide, kSide), c(0, kSide, kSide), d(0, 0, kSide);
    cube.insert(cube.end(), {{middle, a, b}, {middle, b, c}, {middle, c, d}});
    return cube;
}

/// A cube whose side at y = 0 has a triangle only 0.003 mm high along its top edge, and whose top is fanned from a
/// corner 0.0012 mm below that edge, near one end: beside the thin triangle, outside it.
kit::Triangles cubeWithAThinSplitTriangle() {
    kit::Triangles cube = kit::box({0, 0, 0}, {kSide, kSide, kSide});
    std::erase_if(cube, [](const kit::Triangle& t) {
        return std::ranges::all_of(t, [](const FVector3D& p) { return p.z == kSide; }) ||
               std::ranges::all_of(t, [](const FVector3D& p) { return p.y == 0; });
    });
    const FVector3D a(kSide, 0, kSide), b(kSide, kSide, kSide), c(0, kSide, kSide), d(0, 0, kSide);
    const FVector3D apex(kSide / 2, 0, kSide - 0.003f), fanned(1, 0, kSide - 0.0012f);
    const FVector3D low(0, 0, 0), lowEnd(kSide, 0, 0);
    const auto facing = [&](kit::Triangle t, const FVector3D& outward) {
        if (FVector3D::dotProduct(FVector3D::crossProduct(t[1] - t[0], t[2] - t[0]), outward) < 0)
            std::swap(t[1], t[2]);
        cube.push_back(t);
    };
    for (const kit::Triangle& t : {kit::Triangle{d, a, apex}, {low, lowEnd, apex}, {lowEnd, a, apex}, {d, low, apex}})
        facing(t, {0, -1, 0});
    for (const kit::Triangle& t : {kit::Triangle{fanned, a, b}, {fanned, b, c}, {fanned, c, d}}) facing(t, {0, 0, 1});
    return cube;
}

/// An upright cylinder of radius 5 mm and height 10 mm, of 360 segments. Its side is cut at `low` and `high` (mm up)
/// all round, and the band between is left out of the segments that `isLeftOut` names.
template <class IsLeftOut>
kit::Triangles cutCylinder(float low, float high, IsLeftOut isLeftOut) {
    constexpr int kSegments = 360;
    constexpr float kRadius = 5, kHeight = 10;
    const auto at = [](int segment, float z) {
        const double angle = 2 * std::numbers::pi * (segment % kSegments) / kSegments;
        return FVector3D(DVector3D(kRadius * std::cos(angle), kRadius * std::sin(angle), z));
    };
    kit::Triangles solid;
    const FVector3D bottom(0, 0, 0), top(0, 0, kHeight);
    for (int i = 0; i < kSegments; ++i) {
        solid.push_back({bottom, at(i + 1, 0), at(i, 0)});
        solid.push_back({top, at(i, kHeight), at(i + 1, kHeight)});
        for (const auto& [from, to] : {std::pair(0.0f, low), std::pair(low, high), std::pair(high, kHeight)}) {
            if (from == low && isLeftOut(i)) continue;
            solid.push_back({at(i, from), at(i + 1, from), at(i + 1, to)});
            solid.push_back({at(i, from), at(i + 1, to), at(i, to)});
        }
    }
    return solid;
}

double distanceToTriangle(const DVector3D& p, const kit::Triangle& triangle) {
    const DVector3D a(triangle[0]), b(triangle[1]), c(triangle[2]);
    const DVector3D normal = DVector3D::crossProduct(b - a, c - a).normalized();
    const DVector3D inPlane = p - normal * DVector3D::dotProduct(p - a, normal);
    const auto inside = [&](const DVector3D& from, const DVector3D& to) {
        return DVector3D::dotProduct(DVector3D::crossProduct(to - from, inPlane - from), normal) >= 0;
    };
    if (inside(a, b) && inside(b, c) && inside(c, a)) return (p - inPlane).length();
    const auto toSegment = [&](const DVector3D& from, const DVector3D& to) {
        const double t = std::clamp(DVector3D::dotProduct(p - from, to - from) / (to - from).lengthSquared(), 0.0, 1.0);
        return (p - (from + (to - from) * t)).length();
    };
    return std::min({toSegment(a, b), toSegment(b, c), toSegment(c, a)});
}

/// The farthest that a corner, edge middle or centre of an added triangle lies from the given surface, mm.
double farthestFromGiven(const kit::Triangles& given, const kit::Triangles& result) {
    const auto corners = [](const kit::Triangle& t) {
        return std::array{t[0].x, t[0].y, t[0].z, t[1].x, t[1].y, t[1].z, t[2].x, t[2].y, t[2].z};
    };
    std::set<std::array<float, 9>> before;
    for (const kit::Triangle& t : given) before.insert(corners(t));
    double farthest = 0;
    for (const kit::Triangle& t : result) {
        if (before.contains(corners(t))) continue;
        const DVector3D a(t[0]), b(t[1]), c(t[2]);
        for (const DVector3D& p : {(a + b) / 2.0, (b + c) / 2.0, (c + a) / 2.0, (a + b + c) / 3.0}) {
            double nearest = std::numeric_limits<double>::infinity();
            for (const kit::Triangle& face : given) nearest = std::min(nearest, distanceToTriangle(p, face));
            farthest = std::max(farthest, nearest);
        }
    }
    return farthest;
}

/// Whether every face of a convex solid faces away from a point inside it: a fold faces the other way.
bool facesOutward(const kit::Triangles& convex, const FVector3D& inside) {
    return std::ranges::all_of(convex, [&](const kit::Triangle& t) {
        const FVector3D centre = (t[0] + t[1] + t[2]) / 3.0f;
        return FVector3D::dotProduct(FVector3D::crossProduct(t[1] - t[0], t[2] - t[0]), centre - inside) > 0;
    });
}

auto key(const FVector3D& p) { return std::tuple(p.x, p.y, p.z); }

TEST(SeamClosing, SplitsAnEdgeWhereAnotherPieceHasACornerWithoutMovingAnyCorner) {
    const kit::Triangles input = cubeWithFannedTop(0);
    ASSERT_GT(kit::openEdgeCount(input), 0);
    std::vector<FVector3D> corners = cornersOf(input);
    EXPECT_EQ(closeSeams(corners), 0u);
    const kit::Triangles closed = trianglesOf(corners);
    EXPECT_EQ(kit::openEdgeCount(closed), 0);
    EXPECT_NEAR(kit::volume(closed), kSide * kSide * kSide, 1e-3);
    // A flat triangle along the edge would close it too, but as a fold.
    EXPECT_NEAR(kit::surfaceArea(closed), kit::surfaceArea(input), 1e-6);
    for (const kit::Triangle& t : closed) EXPECT_GT(kit::surfaceArea({t}), 1e-3);
    std::set<std::tuple<float, float, float>> given;
    for (const FVector3D& p : cornersOf(input)) given.insert(key(p));
    for (const FVector3D& p : corners) EXPECT_TRUE(given.contains(key(p))) << p.x << " " << p.y << " " << p.z;
}

TEST(SeamClosing, DropsAFlatTriangleWhoseOwnCornerSplitsItsEdge) {
    // Along the T-junction lies a flat triangle that runs the whole edge the way the side does, and back through the
    // corner in its middle: split there, its edges all cancel out.
    kit::Triangles input = cubeWithFannedTop(0);
    const FVector3D a(kSide, 0, kSide), d(0, 0, kSide), middle(kSide / 2, 0, kSide);
    input.push_back({a, d, middle});
    std::vector<FVector3D> corners = cornersOf(input);
    EXPECT_EQ(closeSeams(corners), 0u);
    const kit::Triangles closed = trianglesOf(corners);
    EXPECT_EQ(kit::openEdgeCount(closed), 0);
    EXPECT_NEAR(kit::volume(closed), kSide * kSide * kSide, 1e-3);
    for (const kit::Triangle& t : closed) EXPECT_GT(kit::surfaceArea({t}), 1e-3);
}

TEST(SeamClosing, ClosesASeamOnlyWhereItsRingIsASliverAndFoldsNothing) {
    struct Case {
        const char* name;
        kit::Triangles solid;
        FVector3D inside;
        std::size_t openRuns;  // the ring's edges, where it stays open
    };
    const FVector3D cubeMiddle(kSide / 2, kSide / 2, kSide / 2), cylinderMiddle(0, 0, 5);
    const Case cases[] = {
        {"a sliver between pieces that miss each other", cubeWithFannedTop(-0.005f), cubeMiddle, 0},
        {"a split triangle thinner than the tolerance", cubeWithAThinSplitTriangle(), cubeMiddle, 0},
        // 0.004 mm wide along a quarter circle: a fill seen along the ring's mean normal would cut 1.5 mm into it.
        {"a curved sliver", cutCylinder(5, 5.004f, [](int segment) { return segment < 90; }), cylinderMiddle, 0},
        // A piece that reaches 0.005 mm past another: a fill would lie on the piece, facing it.
        {"an overhang", cubeWithFannedTop(0.005f), cubeMiddle, 3},
        // A real opening, 1 mm wide, which runs 358° round: its ring spans almost no area along its mean normal.
        {"a curved slot", cutCylinder(5, 6, [](int segment) { return segment >= 2; }), cylinderMiddle, 2 * 358 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FVector3D> corners = cornersOf(c.solid);
        EXPECT_EQ(closeSeams(corners), c.openRuns);
        const kit::Triangles result = trianglesOf(corners);
        EXPECT_TRUE(facesOutward(result, c.inside));
        EXPECT_EQ(kit::coincidentFacePairs(result), 0);
        if (c.openRuns > 0) {
            EXPECT_EQ(result, c.solid);
            continue;
        }
        EXPECT_TRUE(kit::isClosed(result));
        EXPECT_LE(farthestFromGiven(c.solid, result), 0.01);
    }
}

TEST(SeamClosing, LeavesOpenASliverWhoseFillWouldLieOnAFaceTheSameWayRound) {
    // A thin tetrahedron on a flat face, and a fan whose rim runs that face's edges the other way once more: the fill
    // of the rim would be the face once again.
    const FVector3D a(0, 0, 0), b(kSide, 0, 0), c(kSide / 2, 0.004f, 0), below(kSide / 2, 2, -5),
        above(kSide / 2, 2, 5);
    const kit::Triangles soup = {{a, b, c},     {b, a, below}, {c, b, below}, {a, c, below},
                                 {b, a, above}, {c, b, above}, {a, c, above}};
    std::vector<FVector3D> corners = cornersOf(soup);
    EXPECT_EQ(closeSeams(corners), 3u);
    EXPECT_EQ(kit::coincidentFacePairs(trianglesOf(corners)), 0);
}

TEST(SeamClosing, DropsFacesThatLieOnTheirOwnReverse) {
    const kit::Triangles cube = kit::box({0, 0, 0}, {kSide, kSide, kSide});
    kit::Triangles doubled = cube;
    const kit::Triangle fin = {FVector3D(1, 1, 1), FVector3D(9, 1, 1), FVector3D(5, 9, 9)};
    doubled.push_back(fin);
    doubled.push_back({fin[2], fin[1], fin[0]});
    std::vector<FVector3D> corners = cornersOf(doubled);
    std::size_t found = 0;
    EXPECT_EQ(closeSeams(corners, 0, std::numeric_limits<float>::infinity(), /*mayFold=*/false, &found), 0u);
    EXPECT_EQ(trianglesOf(corners), cube);
    EXPECT_EQ(found, 3u);  // the fin was built wrong, and the report says so
}

TEST(SeamClosing, DropsFacesLaidASecondTimeTheSameWayRound) {
    // A face, or two neighbours, laid once more over a closed surface run all their outer edges once too often.
    const kit::Triangles cube = kit::box({0, 0, 0}, {kSide, kSide, kSide});
    kit::Triangles side;
    std::ranges::copy_if(cube, std::back_inserter(side), [](const kit::Triangle& t) {
        return std::ranges::all_of(t, [](const FVector3D& p) { return p.x == kSide; });
    });
    ASSERT_EQ(side.size(), 2u);
    for (const kit::Triangles& extra : {kit::Triangles{side[0]}, side}) {
        SCOPED_TRACE(extra.size());
        std::vector<FVector3D> corners = cornersOf(kit::joined(cube, extra));
        EXPECT_EQ(closeSeams(corners), 0u);
        EXPECT_THAT(trianglesOf(corners), testing::UnorderedElementsAreArray(cube));
    }
}

TEST(SeamClosing, DropsFacesOnTheirReverseAmongMillionsOfCornersInLittleMoreMemoryThanFindingTheSeamsTakes) {
    if (!kit::kPeaksMeasureTheCode) GTEST_SKIP() << "the sanitizers' own memory hides the peaks";
    // A flat box of more distinct corners than fit 21 bits, and a fin on it: a triangle and its reverse.
    constexpr int kAlong = 1025;  // corners along each edge of its top and its bottom
    const auto at = [](int i, int j, float z) {
        return FVector3D(static_cast<float>(i) * 0.1f, static_cast<float>(j) * 0.1f, z);
    };
    std::vector<FVector3D> box;
    for (int i = 0; i + 1 < kAlong; ++i) {
        for (int j = 0; j + 1 < kAlong; ++j) {
            const FVector3D a = at(i, j, 1), b = at(i + 1, j, 1), c = at(i + 1, j + 1, 1), d = at(i, j + 1, 1);
            box.insert(box.end(), {a, b, c, a, c, d});
            const FVector3D e = at(i, j, 0), f = at(i + 1, j, 0), g = at(i + 1, j + 1, 0), h = at(i, j + 1, 0);
            box.insert(box.end(), {e, g, f, e, h, g});
        }
    }
    std::vector<std::pair<int, int>> rim;  // anticlockwise seen from above
    for (int k = 0; k + 1 < kAlong; ++k) rim.emplace_back(k, 0);
    for (int k = 0; k + 1 < kAlong; ++k) rim.emplace_back(kAlong - 1, k);
    for (int k = kAlong - 1; k > 0; --k) rim.emplace_back(k, kAlong - 1);
    for (int k = kAlong - 1; k > 0; --k) rim.emplace_back(0, k);
    for (std::size_t k = 0; k < rim.size(); ++k) {
        const auto [pi, pj] = rim[k];
        const auto [qi, qj] = rim[(k + 1) % rim.size()];
        box.insert(box.end(),
                   {at(pi, pj, 0), at(qi, qj, 0), at(qi, qj, 1), at(pi, pj, 0), at(qi, qj, 1), at(pi, pj, 1)});
    }
    std::vector<FVector3D> corners = box;
    const FVector3D fin[3] = {FVector3D(1, 1, 0.5f), FVector3D(9, 1, 0.5f), FVector3D(5, 9, 0.7f)};
    corners.insert(corners.end(), {fin[0], fin[1], fin[2], fin[2], fin[1], fin[0]});

    if (!kit::resetPeakMemory()) GTEST_SKIP() << "this system keeps the peak";
    double before = kit::peakMemoryMiB();
    ASSERT_TRUE(isBalanced(corners));
    const double balancing = kit::peakMemoryMiB() - before;
    kit::resetPeakMemory();
    before = kit::peakMemoryMiB();
    EXPECT_EQ(closeSeams(corners), 0u);
    // Pairing the faces takes a few words for each, as balancing the edges does, and starts once that is done.
    EXPECT_LT(kit::peakMemoryMiB() - before, 1.5 * balancing);
    EXPECT_TRUE(corners == box);
}

TEST(SeamClosing, LeavesAnOpeningOpenAndAClosedSurfaceAsItIs) {
    kit::Triangles cup = kit::box({0, 0, 0}, {kSide, kSide, kSide});
    std::erase_if(cup, [](const kit::Triangle& t) { return t[0].z == kSide && t[1].z == kSide && t[2].z == kSide; });
    std::vector<FVector3D> corners = cornersOf(cup);
    EXPECT_EQ(closeSeams(corners), 4u);
    EXPECT_EQ(trianglesOf(corners), cup);
    // Given twice, the rim's edges are each run twice the same way, but they are still the same four.
    const kit::Triangles twice = kit::joined(cup, cup);
    corners = cornersOf(twice);
    EXPECT_EQ(closeSeams(corners), 4u);
    EXPECT_EQ(trianglesOf(corners), twice);

    const kit::Triangles ball = kit::sphere({}, 5, 16);
    corners = cornersOf(ball);
    EXPECT_EQ(closeSeams(corners), 0u);
    EXPECT_EQ(trianglesOf(corners), ball);
}

TEST(SeamClosing, TellsABalancedSurfaceFromAnOpenOne) {
    const kit::Triangles cube = kit::box({0, 0, 0}, {kSide, kSide, kSide});
    kit::Triangles flipped = cube;
    std::swap(flipped[0][1], flipped[0][2]);
    kit::Triangles cup = cube;
    cup.pop_back();
    struct Case {
        const char* name;
        kit::Triangles triangles;
        bool balanced;
        bool closed;
    };
    const Case cases[] = {
        {"cube", cube, true, true},
        // Each edge of the face between them is run twice each way.
        {"two cubes that share a face", kit::joined(cube, kit::box({kSide, 0, 0}, {2 * kSide, kSide, kSide})), true,
         false},
        {"a face missing", cup, false, false},
        {"a face turned over, its edges run twice the same way", flipped, false, false},
        {"a T-junction", cubeWithFannedTop(0), false, false},
        {"a sliver of a gap", cubeWithFannedTop(-0.005f), false, false},
        {"nothing", {}, true, true},
    };
    for (const auto& [name, triangles, balanced, closed] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(kit::isClosed(triangles), closed);
        EXPECT_EQ(isBalanced(cornersOf(triangles)), balanced);
    }
}

}  // namespace
