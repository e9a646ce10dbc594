#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "geometry/polygon/path_bool_op.h"
#include "geometry/vexa_math_helper.h"
#include "tests/kit/polygons.h"

namespace {

using namespace kit;
using Method = PathBoolOpRetainMethod;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr float kUnused = 0.05f;
constexpr double kRoundingReach = 3;  // grid units by which rounded crossings may move an outline

GridRings combined(const GridRings& input, Method method) {
    static PathBoolOp engine(1, false);  // shared on purpose: no operation may see traces of the last
    engine.unionOpInt(input, method, /*filter=*/false, kUnused, kUnused);
    GridRings result;
    engine.getResultPaths(result);
    return result;
}

std::vector<double> ringAreas(const GridRings& rings) {
    std::vector<double> areas;
    for (const GridRing& ring : rings) areas.push_back(signedArea(GridRings{ring}));
    return areas;
}

/// The result must wind once where the input winds at least `depth` times, and nowhere else.
testing::AssertionResult coversDepth(const GridRings& result, const GridRings& input, int depth, int samples = 150) {
    GridBox box;
    for (const GridRing& ring : input) box.takeIn(ring);
    std::mt19937 random(1);
    std::uniform_real_distribution<double> anyX(box.minX, box.maxX + 1), anyY(box.minY, box.maxY + 1);
    for (int i = 0; i < samples; ++i) {
        const double x = anyX(random), y = anyY(random);
        if (windingNumber(result, x, y) != (windingNumber(input, x, y) >= depth) &&
            distanceToOutline(input, x, y) > kRoundingReach) {
            return testing::AssertionFailure() << "wrong at " << x << ", " << y;
        }
    }
    return testing::AssertionSuccess();
}

TEST(PolygonBoolean, LatticeRectanglesAgreeWithWindingAndWithClipper) {
    for (int seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        GridRings input;
        for (int i = 0; i < 2 + seed % 12; ++i) input.push_back(latticeRectangle(random, 6, 100));
        const GridRings pair = {input[0], input[1]};
        const GridRings common = combined(pair, Method::Intersection);
        ASSERT_TRUE(coversDepth(common, pair, 2));
        ASSERT_EQ(signedArea(common), clipperIntersectionArea({pair[0]}, {pair[1]}));

        if (seed % 2) std::ranges::reverse(input.back());
        const GridRings united = combined(input, Method::Union);
        ASSERT_TRUE(coversDepth(united, input, 1));
        ASSERT_EQ(signedArea(united), clipperUnionArea(input));
    }
}

TEST(PolygonBoolean, StarsAgreeWithWindingAndWithClipper) {
    for (int seed = 0; seed < 100; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const GridRings input = {randomStar(random, 5 + seed % 50, {-9000, 0}, 8000, 50000),
                                 randomStar(random, 40, {7000, -5000}, 8000, 50000)};
        const GridRings united = combined(input, Method::Union), common = combined(input, Method::Intersection);
        const double gridError = 0.1 * perimeter(input);
        ASSERT_TRUE(coversDepth(united, input, 1));
        ASSERT_TRUE(coversDepth(common, input, 2));
        ASSERT_NEAR(signedArea(united), clipperUnionArea(input), gridError);
        ASSERT_NEAR(signedArea(common), clipperIntersectionArea({input[0]}, {input[1]}), gridError);
    }
}

TEST(PolygonBoolean, UnitesRingsThatMeetInAwkwardWays) {
    const GridRing square = gridRectangle(0, 0, 1000, 1000);
    const std::pair<const char*, GridRings> cases[] = {
        {"twice and once reversed", {square, square, reversedRing(square)}},
        {"diamond in a square", {{{500, 0}, {1000, 500}, {500, 1000}, {0, 500}}, square}},
        {"repeated points", {{{0, 0}, {0, 0}, {900, 0}, {900, 900}, {900, 900}, {0, 0}}, {}, {{5, 5}}}},
        {"three triangles through one corner",
         {{{0, 840}, {1680, 3360}, {0, 1680}},
          {{0, 840}, {3360, 1680}, {840, 1680}},
          {{3360, 840}, {840, 2520}, {1680, 0}},
          {{3360, 2520}, {0, 840}, {840, 0}}}},
        {"two ways out of every corner",
         {{{0, 0}, {1200, 0}, {600, 1200}},
          {{0, 0}, {600, 200}, {400, 500}},
          {{1200, 0}, {800, 500}, {600, 200}},
          {{600, 1200}, {400, 500}, {800, 500}}}},
    };
    for (const auto& [name, input] : cases) {
        SCOPED_TRACE(name);
        const GridRings united = combined(input, Method::Union);
        EXPECT_TRUE(coversDepth(united, input, 1, 2000));
        EXPECT_NEAR(signedArea(united), clipperUnionArea(input), 0.1 * perimeter(input));
    }
}

TEST(PolygonBoolean, UnitesTangledLatticePolygons) {
    for (int seed = 0; seed < 1000; ++seed) {
        std::mt19937 random(seed);
        GridRings input(1 + seed % 4, GridRing(3 + seed % 5));
        for (GridRing& ring : input)
            std::ranges::generate(ring, [&] { return PairInt{int(random() % 5), int(random() % 5)} * 840; });
        ASSERT_TRUE(coversDepth(combined(input, Method::Union), input, 1, 60)) << seed;
    }
}

TEST(PolygonBoolean, TracesInAKnownOrderAndKeepsSharedEdges) {
    const GridRing square = gridRectangle(0, 0, 10, 10);
    EXPECT_THAT(combined({square}, Method::Union), ElementsAre(GridRing{square[1], square[2], square[3], square[0]}));
    EXPECT_THAT(combined({reversedRing(square)}, Method::Union), ElementsAre());
    EXPECT_THAT(combined({}, Method::Union), ElementsAre());
    EXPECT_THAT(ringAreas(combined({square, square}, Method::All)), ElementsAre(100, 100));
    EXPECT_THAT(ringAreas(combined({square, gridRectangle(10, 0, 20, 10)}, Method::Union)),
                UnorderedElementsAre(0, 200));
}

TEST(PolygonBoolean, FloatsAreTruncatedToTheGridAndFiltered) {
    PathBoolOp engine(200, false);
    const FloatRings input = {{{-0.0049f, 0.0049f}, {1.004f, 0}, {1.004f, 0.0051f}, {1.004f, 1}, {0, 1}}};
    FloatRings result = input;
    engine.unionOp(input, Method::Union, /*filter=*/false, kUnused, 0.01f);
    engine.getResultPaths(result);
    EXPECT_EQ(result, (FloatRings{{{1, 0}, {1, 0.005f}, {1, 1}, {0, 1}, {0, 0}}}));
    engine.unionOp(input, Method::Union, /*filter=*/true, kUnused, 0.01f);
    EXPECT_EQ(engine.rings.at(0).size(), 4u);
}

TEST(PolygonBoolean, WildCoordinatesLeaveTheRestOfTheResultAlone) {
    PathBoolOp engine(500, false);
    const FloatRing wild = {{-INFINITY, 5}, {1e30f, 5}, {-3e6f, 1e30f}, {1e30f, INFINITY}, {NAN, 9}};
    engine.unionOp({wild, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, Method::Union, /*filter=*/false, kUnused, kUnused);
    EXPECT_THAT(ringAreas(engine.rings), testing::Contains(500 * 500));
}

TEST(PolygonBoolean, SlicingJudgesSmallIslandsByWindingAndLargeOnesByAlternation) {
    // Each island holds two overlapping solids with a clockwise ring in both; a clockwise root holds a solid.
    GridRings input;
    for (const auto& [x, unit] : {std::pair(0, 10), {1000, 100}}) {
        for (int k = 0; k < 3; ++k)
            input.push_back(gridRectangle(x + k * unit, k * unit, x + (6 - k) * unit, (6 - k) * unit));
        std::ranges::reverse(input.back());
    }
    input.push_back(reversedRing(gridRectangle(5000, 0, 6000, 1000)));
    input.push_back(gridRectangle(5100, 100, 5200, 200));

    PathBoolOp engine(100, false);
    engine.unionOpInt_slice(input, Method::All, /*filter=*/false, kUnused, kUnused);
    EXPECT_THAT(ringAreas(engine.rings), ElementsAre(3600, 360000, -40000));
    EXPECT_THAT(engine.nesting.visitNumbers, ElementsAre(1, 4, 6));
}

TEST(PolygonBoolean, RepairTurnsBothLobesOfABowTieCounterClockwise) {
    std::vector<PairInt> points = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    Triangulate::RepairIndex index;
    for (int i = 0; i < 4; ++i) index[VexaMathHelper::pntKey(points[i])] = i;
    Triangulate::RepairLabels labels = {{VexaMathHelper::edgeKey2(0, 1), {7}}};

    PathBoolOp engine(1, false);
    engine.simplifyOpInt_modelAutoRepair({points}, points, index, labels);
    EXPECT_EQ(signedArea(engine.rings), 50);
    EXPECT_EQ(points.back(), PairInt(5, 5));
    EXPECT_THAT(labels[VexaMathHelper::edgeKey2(4, 1)], ElementsAre(7));

    index.clear();
    EXPECT_THROW(engine.simplifyOpInt_modelAutoRepair({points}, points, index, labels), std::out_of_range);
    engine.simplifyOpInt({gridRectangle(0, 0, 2, 2)});
    EXPECT_THAT(ringAreas(engine.rings), ElementsAre(4));
}

constexpr double kOffsetScale = 500;

GridRings offset(const GridRings& inMillimetres, float distance, float smoothness) {
    PathBoolOp engine(kOffsetScale, false);
    FloatRings paths = toFloatRings(inMillimetres);
    engine.offsetOp(paths, distance, smoothness, kUnused, 0);
    return engine.rings;
}

TEST(PolygonOffset, HasTheAnalyticArea) {
    const GridRing square = gridRectangle(0, 0, 10, 10);
    const GridRing hole = reversedRing(gridRectangle(3, 3, 7, 7));
    const struct {
        const char* name;
        GridRings input;
        float distance, smoothness;
        double area;
        size_t rings;
    } cases[] = {
        {"corners cut straight", {square}, 1, 0, 142, 1},
        {"one arc point", {square}, 1, 0.2f, 140 + 2 * std::numbers::sqrt2, 1},
        {"round corners", {square}, 1, 0.98f, 140 + std::numbers::pi, 1},
        {"shrunk", {square}, -1, 0.2f, 64, 1},
        {"neighbours shrunk", {square, gridRectangle(10, 0, 20, 10)}, -1, 0, 144, 1},
        {"too small a distance", {square, hole}, 0.0009f, 0.2f, 84, 2},
        {"hole shrinks", {square, hole}, 1, 0, 138, 2},
        {"hole closes", {square, hole}, 3, 0, 238, 1},
        {"capsule", {{{0, 0}, {10, 0}}}, 1, 0.98f, 20 + std::numbers::pi, 1},
        {"shrunk away", {{{5, 0}, {4, 4}, {0, 5}, {-4, 4}, {-5, 0}, {-4, -4}, {0, -5}, {4, -4}}}, -8, 0.2f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GridRings result = offset(c.input, c.distance, c.smoothness);
        EXPECT_NEAR(signedArea(result) / (kOffsetScale * kOffsetScale), c.area, 0.03);
        EXPECT_EQ(result.size(), c.rings);
    }
}

TEST(PolygonOffset, CoversThePointsWithinTheDistance) {
    for (int seed = 0; seed < 40; ++seed) {
        std::mt19937 random(seed);
        const GridRings input = {randomStar(random, 20, {0, 0}, 50, 100),
                                 reversedRing(randomStar(random, 9, {0, 0}, 15, 40))};
        const float distance = std::uniform_real_distribution(-30.0f, 30.0f)(random);
        const GridRings result = offset(input, distance, 0.95f);
        std::uniform_real_distribution anywhere(-130.0, 130.0);
        for (int i = 0; i < 200; ++i) {
            const double x = anywhere(random), y = anywhere(random);
            const double outside = distanceToOutline(input, x, y) * (windingNumber(input, x, y) ? -1 : 1);
            if (std::abs(outside - distance) < 0.05) continue;
            ASSERT_EQ(windingNumber(result, x * kOffsetScale, y * kOffsetScale), outside < distance) << seed;
        }
    }
}

TEST(PolygonOffset, MovesTheOutlineOfOverlappingRings) {
    // Four bars that overlap at the corners of a frame: their union is a square with a square hole.
    const GridRings bars = {gridRectangle(0, 0, 30, 10), gridRectangle(20, 0, 30, 30), gridRectangle(0, 20, 30, 30),
                            gridRectangle(0, 0, 10, 30)};
    const GridRings frame = {gridRectangle(0, 0, 30, 30), reversedRing(gridRectangle(10, 10, 20, 20))};
    for (const float distance : {-2.0f, 2.0f, 4.0f}) {
        SCOPED_TRACE(distance);
        const GridRings result = offset(bars, distance, 0.9f);
        for (double x = -6.1; x < 36; x += 0.25) {
            for (double y = -6.1; y < 36; y += 0.25) {
                const double outside = distanceToOutline(frame, x, y) * (windingNumber(frame, x, y) ? -1 : 1);
                if (std::abs(outside - distance) < 0.05) continue;
                ASSERT_EQ(windingNumber(result, x * kOffsetScale, y * kOffsetScale), outside < distance)
                    << x << ", " << y;
            }
        }
    }
}

TEST(PolygonOffset, FineContoursLeaveNoSplinters) {
    PathBoolOp engine(200, false);
    for (int corners = 200; corners < 205; ++corners) {
        FloatRings circle = toFloatRings({regularPolygon(corners, {777, 131}, 50000)}, 10000);
        engine.offsetOp(circle, -0.3f, 0.2f, kUnused, 0.01f);
        EXPECT_EQ(engine.rings.size(), 1u) << corners;
    }
}

TEST(PolygonOffset, OnlyTheOneListFormReversesTheCallersHoles) {
    const FloatRings outers = toFloatRings({gridRectangle(0, 0, 10, 10)});
    const FloatRings holes = toFloatRings({reversedRing(gridRectangle(3, 3, 7, 7))});
    PathBoolOp engine(10, false);
    engine.offsetOp(outers, -1, holes, 1.5f, 0, kUnused, 0);
    EXPECT_THAT(ringAreas(engine.rings), UnorderedElementsAre(6400, -100));

    FloatRings both = {outers[0], holes[0]};
    engine.offsetOp(both, 1, 0, kUnused, 0);
    EXPECT_EQ(both, (FloatRings{outers[0], reversedRing(holes[0])}));
}

}  // namespace
