#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/kit/mesh_oracles.h"
#include "tests/kit/support_fixtures.h"

namespace {

constexpr double kPlaceTolerance = 1e-4;  // mm

/// With VESTA_FIXTURE_FOLDER set, each model is also written there as NAME.stl, to try outside the tests.
TEST(SupportFixtures, AreClosedSolidsCentredOnThePlatform) {
    const char* folder = std::getenv("VESTA_FIXTURE_FOLDER");
    std::vector<kit::SupportFixture> all = kit::supportFixtures();
    all.insert(all.end(), kit::cavityFixtures().begin(), kit::cavityFixtures().end());
    for (const auto& [name, make] : all) {
        SCOPED_TRACE(name);
        const kit::Triangles triangles = make();
        EXPECT_EQ(kit::openEdgeCount(triangles), 0);
        EXPECT_GT(kit::volume(triangles), 0);
        const BoundBox box = kit::bounds(triangles);
        EXPECT_NEAR(box.min.z, 0, kPlaceTolerance);
        EXPECT_NEAR(box.min.x + box.max.x, 0, kPlaceTolerance);
        EXPECT_NEAR(box.min.y + box.max.y, 0, kPlaceTolerance);
        if (folder) kit::writeBinaryStl(std::string(folder) + '/' + name + ".stl", triangles);
    }
}

}  // namespace
