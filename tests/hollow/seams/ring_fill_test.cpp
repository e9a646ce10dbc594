#include "hollow/seams/ring_fill.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using Ring = std::vector<DVector3D>;

TEST(RingFill, CutsOnlyRingsThatItCanFillWithoutReachingFarOrFolding) {
    // Flat rings in z = 0, beside surfaces that rise away from them, as the strips of a wall do.
    const DVector3D rising(0.8, 0.4, 0.45);
    struct Case {
        const char* name;
        Ring ring;
        double widest;
        bool fills;
        bool upright = false;  // beside surfaces that stand across the ring, which then tell nothing of its turn
    };
    const Case cases[] = {
        {"a sliver 0.004 mm wide",
         {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 0.004, 0}, {5, 0.004, 0}, {0, 0.004, 0}},
         0.01,
         true},
        {"a crooked sliver between upright walls",
         {{0, 0, 0},
          {1, 0.001, 0},
          {2, 0, 0},
          {3, 0.002, 0},
          {4, 0, 0},
          {4, 0.004, 0},
          {3, 0.004, 0},
          {2.5, 0.003, 0},
          {2, 0.005, 0},
          {1, 0.003, 0},
          {0, 0.004, 0}},
         0.01,
         true,
         true},
        {"a square 1 mm wide", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0.01, false},
        {"the same, with no limit on the reach",
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
         std::numeric_limits<double>::infinity(),
         true},
        // Its long edges cross: any two triangles over it face opposite ways, one lying on the other.
        {"a sliver twisted into a bow", {{0, 0, 0}, {0, 0.006, 0}, {5, 0, 0}, {5, 0.006, 0}}, 0.01, false},
        {"two corners", {{0, 0, 0}, {1, 0, 0}}, 0.01, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DVector3D> beyond(c.ring.size(), c.upright ? DVector3D(0, 1, 0) : rising);
        std::vector<std::array<int, 3>> triangles;
        ASSERT_EQ(fillRing(c.ring, beyond, c.widest, triangles), c.fills);
        if (!c.fills) {
            EXPECT_TRUE(triangles.empty());
            continue;
        }
        EXPECT_EQ(triangles.size(), c.ring.size() - 2);
        // The triangles run the ring's edges its own way, and so all face alike.
        double facing = 0;
        for (const auto& [a, b, c2] : triangles) {
            const DVector3D normal =
                DVector3D::crossProduct(c.ring[b] - c.ring[a], c.ring[c2] - c.ring[b]).normalized();
            if (facing == 0) facing = normal.z;
            EXPECT_NEAR(normal.z, facing, 1e-9);
        }
    }
}

TEST(RingFill, FoldsOnlyWhereAllowed) {
    // A sliver that a fill closes facing up, between surfaces that face down: an overhang, whose fill would lie on
    // them.
    const Ring sliver = {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 0.004, 0}, {5, 0.004, 0}, {0, 0.004, 0}};
    const std::vector<DVector3D> facingDown(sliver.size(), {0, 0, -1});
    std::vector<std::array<int, 3>> triangles;
    EXPECT_FALSE(fillRing(sliver, facingDown, 0.01, triangles));
    EXPECT_TRUE(fillRing(sliver, {}, 0.01, triangles));
    EXPECT_EQ(triangles.size(), sliver.size() - 2);
}

}  // namespace
