#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "hollow/wall/hollow.h"
#include "hollow/wall/layer_pinches.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shapes.h"

namespace {

/// A corner in grid units, at a height of layers: 0 is the layer, -1 the one below, 1 the one above.
FVector3D at(int x, int y, float z) { return FVector3D(x / 500.0f, y / 500.0f, z); }

/// mm²: what the faces cover facing up, less what they cover facing down.
double areaFacingUp(const std::vector<FVector3D>& corners) {
    double area = 0;
    for (const auto& [a, b, c] : trianglesOf(corners)) area += FVector3D::crossProduct(b - a, c - a).z / 2;
    return area;
}

TEST(LayerPinches, LiftsOneOfAFloorAndACeilingThatMeetEdgeToEdgeSoThatTheCavityKeepsHeightAcrossTheEdge) {
    // Each side lays a flat triangle on one side of the edge p r and slopes away on the other; the strip below has its
    // floor where the strip above slopes up, and the other way round, so that the cavity pinches along the edge.
    struct Case {
        std::string name;
        std::vector<FVector3D> below, above;
    };
    const std::vector<Case> cases{
        // From a thin tube lying almost flat: the four corners beside the edge span a convex quad.
        {"convex",
         {at(994, -8353, 0), at(1265, -8085, 0), at(1166, -8032, 0),  //
          at(994, -8353, 0), at(1166, -8032, 0), at(890, -8088, -1)},
         {at(840, -8284, 0), at(1166, -8032, 0), at(994, -8353, 0),  //
          at(994, -8353, 0), at(1166, -8032, 0), at(1271, -8288, 1)}},
        // From a turned bracket: both sides' far corners lie over the same points, and the quad has a reflex corner
        // at an end of the edge, so that turning the pair over the other diagonal cannot mend it.
        {"with a reflex corner",
         {at(10574, -988, 0), at(10615, -874, -1), at(10592, -912, 0),  //
          at(10592, -912, 0), at(10452, -1049, 0), at(10574, -988, 0)},
         {at(10615, -874, 0), at(10574, -988, 0), at(10592, -912, 0),  //
          at(10574, -988, 0), at(10452, -1049, 1), at(10592, -912, 0)}},
    };
    for (const bool belowFirst : {true, false}) {
        for (Case c : cases) {
            SCOPED_TRACE(c.name + (belowFirst ? ", the floor's side first" : ", the ceiling's side first"));
            const kit::Triangles before = kit::joined(trianglesOf(c.below), trianglesOf(c.above));
            ASSERT_EQ(kit::edgesOfMoreThanTwoFaces(before), 1);
            const double belowArea = areaFacingUp(c.below), aboveArea = areaFacingUp(c.above);
            const std::vector<FVector3D> floor = c.below;

            using Sides = std::array<std::vector<std::vector<FVector3D>*>, 2>;
            const Sides sides = belowFirst ? Sides{{{&c.below}, {&c.above}}} : Sides{{{&c.above}, {&c.below}}};
            EXPECT_EQ(liftPinchedEdges(sides, 0, Hollow::kScale), 1);
            // Whichever side comes first, the ceiling rises: the floor is left as it was.
            EXPECT_EQ(c.below, floor);
            const kit::Triangles after = kit::joined(trianglesOf(c.below), trianglesOf(c.above));
            EXPECT_EQ(kit::edgesOfMoreThanTwoFaces(after), 0);
            // Each side covers what it covered, with the same border (areas in floats).
            EXPECT_EQ(kit::unpairedRunCount(after), kit::unpairedRunCount(before));
            EXPECT_NEAR(areaFacingUp(c.below), belowArea, 1e-6);
            EXPECT_NEAR(areaFacingUp(c.above), aboveArea, 1e-6);
            // Neither side passes the layer into the other's.
            EXPECT_TRUE(std::ranges::all_of(c.below, [](const FVector3D& p) { return p.z <= 0; }));
            EXPECT_TRUE(std::ranges::all_of(c.above, [](const FVector3D& p) { return p.z >= 0; }));
        }
    }
}

TEST(LayerPinches, LiftsEveryPinchedEdgeOfAFlatTriangleThatTwoOrThreeOfThemBound) {
    // A flat ceiling triangle p q r in the layer over a floor that dips to a point below its middle; across some of
    // its edges the ceiling rises and the floor lies flat, so that the cavity pinches along each of them. The first
    // lift splits the triangle, and the next pinch on it must take what is left of it, or the other side.
    const FVector3D p = at(0, 0, 0), q = at(1000, 0, 0), r = at(0, 1000, 0), dip = at(300, 300, -1);
    const std::array<FVector3D, 3> corners{p, q, r}, beyond{at(500, -300, 0), at(700, 700, 0), at(-300, 500, 0)};
    struct Case {
        std::string name;
        std::vector<int> pinched;  // edges k from corner k to the next
        int firstCorner;           // of the ceiling triangle as listed
    };
    for (const Case& c : {Case{"two, listed from p", {1, 2}, 0}, Case{"two, listed from r", {1, 2}, 2},
                          Case{"three, listed from r", {0, 1, 2}, 2}}) {
        SCOPED_TRACE(c.name);
        std::vector<FVector3D> above, below;
        for (int k = 0; k < 3; ++k) above.push_back(corners[(c.firstCorner + k) % 3]);
        for (int k = 0; k < 3; ++k) {
            const FVector3D &from = corners[k], &to = corners[(k + 1) % 3];
            below.insert(below.end(), {from, to, dip});
            if (std::ranges::find(c.pinched, k) == c.pinched.end()) continue;
            const FVector3D flat = beyond[k], rising(flat.x, flat.y, 1);
            above.insert(above.end(), {to, from, rising});
            below.insert(below.end(), {to, from, flat});
        }
        const kit::Triangles before = kit::joined(trianglesOf(below), trianglesOf(above));
        ASSERT_EQ(kit::edgesOfMoreThanTwoFaces(before), std::ssize(c.pinched));
        const double belowArea = areaFacingUp(below), aboveArea = areaFacingUp(above);

        EXPECT_EQ(liftPinchedEdges({{{&below}, {&above}}}, 0, Hollow::kScale), std::ssize(c.pinched));
        const kit::Triangles after = kit::joined(trianglesOf(below), trianglesOf(above));
        EXPECT_EQ(kit::edgesOfMoreThanTwoFaces(after), 0);
        EXPECT_EQ(kit::unpairedRunCount(after), kit::unpairedRunCount(before));
        EXPECT_EQ(kit::crossingFacePairs(after), 0);
        EXPECT_NEAR(areaFacingUp(below), belowArea, 1e-6);
        EXPECT_NEAR(areaFacingUp(above), aboveArea, 1e-6);
        EXPECT_TRUE(std::ranges::all_of(below, [](const FVector3D& corner) { return corner.z <= 0; }));
        EXPECT_TRUE(std::ranges::all_of(above, [](const FVector3D& corner) { return corner.z >= 0; }));
    }
}

TEST(LayerPinches, AThinTubeLyingAlmostFlatKeepsItsCavityOpenOnEveryLayerAndWhereTheWorkersMeet) {
    // A rod 7 mm across, 10° off the level, hollowed at a 3 mm wall: its cavity is a tube about 1 mm across whose
    // sections are slivers, each shifted along by about half its length from the one below. A layer's neighbours
    // overlap its sliver from either end and leave off at nearly the same chord, so that the strip below floors the
    // sliver on one side of the chord and the strip above roofs it on the other. Such chords lie on layers that one
    // worker builds both sides of, and on the layer where the two workers meet.
    constexpr float kRadius = 3.5f, kLength = 16.0f, kTilt = 80.0f;  // mm, mm, ° of the axis off upright
    kit::Triangles rod = kit::rotated(kit::cylinder({0, 0, -kLength / 2}, kRadius, kLength, 12), {1, 0, 0}, kTilt);
    rod = kit::translated(rod, {0, 0, -kit::bounds(rod).min.z});
    TaskProbe task;
    task.add(rod);
    task.wallThickness = 3;
    task.precision = 0.3f;
    task.run();
    const kit::Triangles& wall = task.results.at(0).wall;
    ASSERT_FALSE(wall.empty());
    EXPECT_EQ(kit::unpairedRunCount(wall), 0);
    EXPECT_EQ(kit::edgesOfMoreThanTwoFaces(wall), 0);
}

TEST(LayerPinches, LeavesAnEdgeThatOnlyOneSideReaches) {
    std::vector<FVector3D> below = {at(0, 0, 0),   at(500, 0, 0),    at(0, 500, 0),  //
                                    at(500, 0, 0), at(500, 500, -1), at(0, 500, 0)};
    const std::vector<FVector3D> kept = below;
    std::vector<FVector3D> above;
    EXPECT_EQ(liftPinchedEdges({{{&below}, {&above}}}, 0, Hollow::kScale), 0);
    EXPECT_EQ(below, kept);
}

}  // namespace
