#include "hollow/seam_closing.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "tests/kit/mesh_oracles.h"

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
/// runs whole: at 0 a T-junction, a little further a sliver of a gap.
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

TEST(SeamClosing, FillsTheSliverBetweenPiecesThatMissEachOther) {
    std::vector<FVector3D> corners = cornersOf(cubeWithFannedTop(0.005f));
    EXPECT_EQ(closeSeams(corners), 0u);
    const kit::Triangles closed = trianglesOf(corners);
    EXPECT_EQ(kit::openEdgeCount(closed), 0);
    EXPECT_NEAR(kit::volume(closed), kSide * kSide * kSide, 0.01);
}

TEST(SeamClosing, LeavesAnOpeningOpenAndAClosedSurfaceAsItIs) {
    kit::Triangles cup = kit::box({0, 0, 0}, {kSide, kSide, kSide});
    std::erase_if(cup, [](const kit::Triangle& t) { return t[0].z == kSide && t[1].z == kSide && t[2].z == kSide; });
    std::vector<FVector3D> corners = cornersOf(cup);
    EXPECT_EQ(closeSeams(corners), 4u);
    EXPECT_EQ(trianglesOf(corners), cup);

    const kit::Triangles ball = kit::sphere({}, 5, 16);
    corners = cornersOf(ball);
    EXPECT_EQ(closeSeams(corners), 0u);
    EXPECT_EQ(trianglesOf(corners), ball);
}

TEST(SeamClosing, TellsAClosedSurfaceFromAnOpenOne) {
    const kit::Triangles cube = kit::box({0, 0, 0}, {kSide, kSide, kSide});
    kit::Triangles flipped = cube;
    std::swap(flipped[0][1], flipped[0][2]);
    kit::Triangles cup = cube;
    cup.pop_back();
    struct Case {
        const char* name;
        kit::Triangles triangles;
        bool closed;
    };
    const Case cases[] = {
        {"cube", cube, true},
        {"two cubes that share a face", kit::joined(cube, kit::box({kSide, 0, 0}, {2 * kSide, kSide, kSide})), true},
        {"a face missing", cup, false},
        {"a face turned over, its edges run twice the same way", flipped, false},
        {"a T-junction", cubeWithFannedTop(0), false},
        {"a sliver of a gap", cubeWithFannedTop(0.005f), false},
        {"nothing", {}, true},
    };
    for (const auto& [name, triangles, closed] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(kit::isClosed(triangles), closed);
        EXPECT_EQ(isClosed(cornersOf(triangles)), closed);
    }
}

}  // namespace
