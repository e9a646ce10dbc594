#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "foundation/math/scalars.h"

#include "support/points/printed_islands.h"
#include "support/points/printed_material.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shapes.h"
#include "tests/kit/support_fixtures.h"
#include "tests/support/points/placed_model.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

using PrintedIslandsTest = WithDefaultParameters;

constexpr float kLift = 5;              // mm from the platform up to the knife edges
constexpr float kFinThickness = 0.3f;   // mm, as `kit::finsUnderPlate` makes them
constexpr float kSmallFootprint = 100;  // mm²: detection's cells are a pixel wide
constexpr float kWideFootprint = 1e4f;  // mm²: they are over four pixels wide
constexpr float kHeightTolerance = 2e-3f;

/// Fins of `kit::finsUnderPlate` in mid-air, detected as far as the grid.
struct LiftedFins {
    LiftedFins(float footprint, float taper, float offset)
        : placed(kit::translated(kit::finsUnderPlate(footprint, taper, offset), {0, 0, kLift})),
          edge(0, offset, kLift) {
        placed.detection.init();
    }

    PrintedMaterial printed() const { return {placed.grid, placed.detection.surface()}; }

    PlacedModel placed;
    FVector3D edge;  ///< on the knife edge of the middle fin, half way along it
};

/// Where a knife edge is a pixel thick: the first height at which the printer surely prints it.
float printedFrom(float taper) { return kLift + taper * PrintedMaterial::kPixel / kFinThickness; }

TEST_F(PrintedIslandsTest, MaterialPrintsWhereAPixelsSquareFitsInItsSection) {
    const kit::Triangles blocks =
        kit::joined(kit::box({-2, -2, 3}, {2, 2, 4}), kit::box({5, -2, 3}, {5.04f, 2, 4}));  // thinner than a pixel
    PlacedModel placed(blocks);
    const PrintedMaterial printed(placed.grid, placed.detection.surface());
    EXPECT_NEAR(printed.lowestPrinted({0, 0, 3}, 0.15f, 5).value_or(-1), 3, kHeightTolerance) << "a block's underside";
    EXPECT_NEAR(printed.lowestPrinted({0, 0, 1}, 0.15f, 5).value_or(-1), 3, kHeightTolerance) << "from below it";
    EXPECT_FALSE(printed.lowestPrinted({0, 0, 1}, 0.15f, 2.9f)) << "out of reach";
    EXPECT_NEAR(printed.lowestPrinted({2.06f, 0, 3}, 0.15f, 5).value_or(-1), 3, kHeightTolerance) << "beside it";
    EXPECT_FALSE(printed.lowestPrinted({2.2f, 0, 3}, 0.15f, 5)) << "farther beside it than the radius";
    EXPECT_FALSE(printed.lowestPrinted({5.02f, 0, 3}, 0.15f, 5)) << "a wall thinner than a pixel";

    for (const float taper : {1.f, 3.f, 5.f}) {
        SCOPED_TRACE(taper);
        const LiftedFins fins(kSmallFootprint, taper, 0.03f);
        EXPECT_NEAR(fins.printed().lowestPrinted(fins.edge, 0.15f, kLift + taper + 1).value_or(-1), printedFrom(taper),
                    kHeightTolerance);
    }
}

/// Whether, however the printer's pixels lie, one of them whose centre is within `radius` of the middle of a wall
/// `width` thick, running at `degrees` from x in plan, lies in it: offsets of the pixels tried a twentieth apart.
bool alwaysPrints(double degrees, double width, double radius) {
    constexpr int kTries = 20;
    const double pixel = PrintedMaterial::kPixel;
    const double nx = -std::sin(qel::degreesToRadians(degrees)), ny = std::cos(qel::degreesToRadians(degrees));
    const int span = static_cast<int>(std::ceil(radius / pixel)) + 1;
    for (int k = 0; k < kTries; ++k) {
        for (int l = 0; l < kTries; ++l) {
            bool printed = false;
            for (int i = -span; i <= span && !printed; ++i) {
                for (int j = -span; j <= span && !printed; ++j) {
                    const double x = pixel * (i + static_cast<double>(k) / kTries);
                    const double y = pixel * (j + static_cast<double>(l) / kTries);
                    printed = std::hypot(x, y) <= radius && std::abs(x * nx + y * ny) <= width / 2;
                }
            }
            if (!printed) return false;
        }
    }
    return true;
}

/// A wall that runs slantwise in plan prints thinner than one along x or y, where a pixel's square would not fit: the
/// pixels' lattice has slanted cells too, which one pixel centre always falls into. One thinner still is passed over.
TEST_F(PrintedIslandsTest, MaterialPrintsWhereACellOfThePixelsFitsInASlantedWall) {
    constexpr float kRadius = 0.15f;  // mm, as a tip's narrow end
    const struct {
        float degrees;
        float width;
        bool found;
    } cases[] = {{45, 0.06f, true}, {37, 0.06f, true}, {-30, 0.065f, true}, {45, 0.03f, false}, {0, 0.04f, false}};
    for (const auto& [degrees, width, found] : cases) {
        SCOPED_TRACE(testing::Message() << degrees << " degrees, " << width << " mm");
        ASSERT_EQ(alwaysPrints(degrees, width, kRadius), found) << "the case is what it says";
        const kit::Triangles wall =
            kit::rotated(kit::box({-width / 2, -5, 3}, {width / 2, 5, 4}), {0, 0, 1}, degrees - 90);
        PlacedModel placed(wall);
        const PrintedMaterial printed(placed.grid, placed.detection.surface());
        const std::optional<float> z = printed.lowestPrinted({0, 0, 3}, kRadius, 5);
        EXPECT_EQ(z.has_value(), found);
        if (z) {
            EXPECT_NEAR(*z, 3, kHeightTolerance);
        }
    }
}

/// The fault of a grid whose cells are wider than pixels: a cell's centre close to a knife edge's middle sees
/// material begin almost at the edge, so a tip there seemed to hold the fin; the printer starts the fin only where it
/// is a pixel thick. Whatever the cells and however the fin lies across them, a tip under the edge holds it only when
/// it reaches that high, and a tip raised into the fin until it does holds it.
TEST_F(PrintedIslandsTest, ATipAtAKnifeEdgeHoldsOnlyWhatPrints) {
    const float depth = static_cast<float>(para.top.touchDepth);
    for (const float footprint : {kSmallFootprint, kWideFootprint}) {
        for (const float taper : {1.f, 3.f, 5.f}) {
            for (int step = 0; step < 4; ++step) {
                const float offset = 0.045f * static_cast<float>(step);  // a cell of the wide footprint is 0.22 mm
                SCOPED_TRACE(testing::Message() << footprint << " mm², taper " << taper << ", offset " << offset);
                const LiftedFins fins(footprint, taper, offset);
                const PrintedMaterial printed = fins.printed();
                const bool reaches = printedFrom(taper) <= kLift + depth;
                const std::vector<FVector3D> atEdge{fins.edge};
                EXPECT_EQ(findPrintedIslands(fins.placed.grid, printed, atEdge).missed.empty(), reaches);

                const std::optional<FVector3D> place = printed.holdingPlace(fins.edge);
                ASSERT_TRUE(place);
                EXPECT_EQ(FVector2D(*place), FVector2D(fins.edge));
                EXPECT_NEAR(place->z, reaches ? kLift : printedFrom(taper) - depth + PrintedMaterial::kLayer,
                            kHeightTolerance);
                const std::vector<FVector3D> raised{*place};
                EXPECT_THAT(findPrintedIslands(fins.placed.grid, printed, raised).missed, IsEmpty());
            }
        }
    }
}

/// Material in mid-air starts an island once it holds more than a harmless speck, unless a tip holds it from its
/// start. Fins whose tips reach nothing that prints are islands each, until they meet the held plate; raised tips under
/// the knife edges hold them from their first layer.
TEST_F(PrintedIslandsTest, StartsWhereLooseMaterialGathersMoreThanASpeck) {
    const auto islandsOf = [](const kit::Triangles& model, const std::vector<FVector3D>& held) {
        PlacedModel placed(model);
        placed.detection.init();
        const PrintedMaterial printed(placed.grid, placed.detection.surface());
        const PrintedIslands islands = findPrintedIslands(placed.grid, printed, held);
        std::vector<FVector3D> starts;
        for (const auto& [cell, index] : islands.starts) starts.push_back(placed.grid.intervalAt(cell, index).pnt);
        return starts;
    };
    const kit::Triangles base = kit::box({-6, -6, 0}, {6, 6, 1});
    const kit::Triangles cube = kit::box({-1, -1, 2}, {1, 1, 4});
    const kit::Triangles speck = kit::box({-0.15f, -0.15f, 2}, {0.15f, 0.15f, 2.5f});  // 0.045 mm³
    const std::vector<FVector3D> none;

    EXPECT_THAT(islandsOf(base, none), IsEmpty()) << "on the platform";
    const std::vector<FVector3D> cubeStart = islandsOf(kit::joined(base, cube), none);
    ASSERT_THAT(cubeStart, SizeIs(1));
    EXPECT_NEAR(cubeStart[0].z, 2, kHeightTolerance);
    EXPECT_LE(std::max(std::abs(cubeStart[0].x), std::abs(cubeStart[0].y)), 1) << "under the cube";
    EXPECT_THAT(islandsOf(kit::joined(base, cube), {{0, 0, 2}}), IsEmpty()) << "held";
    EXPECT_THAT(islandsOf(kit::joined(base, speck), none), IsEmpty()) << "a harmless speck";

    const float taper = 5;
    const LiftedFins fins(kWideFootprint, taper, 0.07f);
    const PrintedMaterial printed = fins.printed();
    std::vector<FVector3D> edges;
    for (float y = -60; y <= 60; y += 20) edges.emplace_back(0, y + 0.07f, kLift);
    // The plate has a tip at each corner, so that the fins are all that is left to hold.
    for (const float x : {-39.5f, 39.5f}) {
        for (const float y : {-62, 62}) edges.emplace_back(x, y, kLift + 10);
    }
    const std::size_t finCount = edges.size() - 4;
    const PrintedIslands loose = findPrintedIslands(fins.placed.grid, printed, edges);
    EXPECT_THAT(loose.starts, SizeIs(finCount)) << "each fin on its own, though all meet the plate in one layer";
    EXPECT_THAT(loose.missed, SizeIs(finCount));
    std::vector<FVector3D> raised;
    for (const FVector3D& edge : edges) raised.push_back(printed.holdingPlace(edge).value_or(edge));
    const PrintedIslands held = findPrintedIslands(fins.placed.grid, printed, raised);
    EXPECT_THAT(held.starts, IsEmpty());
    EXPECT_THAT(held.missed, IsEmpty());
}

}  // namespace
