#include "host/hollowing/drain_openings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kCut = 0.5f;  // mm, the height of the openings

/// A rectangle clockwise round the cavity, as the wall leaves an opening.
Hollow::Path opening(float x, float y, float width, float depth) {
    return {{x, y}, {x, y + depth}, {x + width, y + depth}, {x + width, y}};
}

/// A band of the wall rising from the ring, joined through the ring's points.
void addWallOn(const Hollow::Path& ring, std::vector<FVector3D>& wall) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const FVector2D& next = ring[(i + 1) % ring.size()];
        wall.insert(wall.end(), {FVector3D(ring[i], kCut), FVector3D(next, kCut), FVector3D(ring[i], kCut + 1)});
    }
}

TEST(DrainOpenings, ACavityDrainsWhereAnyOfItsOpeningsIsWideEnough) {
    const Hollow::Path pinhole = opening(0, 0, 0.4f, 3);
    const Hollow::Path wide = opening(10, 0, 3, 3);
    std::vector<FVector3D> apart;
    addWallOn(pinhole, apart);
    addWallOn(wide, apart);
    // The same two bands, joined above the openings into the wall of one cavity.
    std::vector<FVector3D> joined = apart;
    joined.insert(joined.end(),
                  {FVector3D(pinhole.front(), kCut), FVector3D(wide.front(), kCut), FVector3D(0, 0, kCut + 1)});
    struct Case {
        const char* name;
        const std::vector<FVector3D>& wall;
        std::size_t undrained;
    };
    const std::vector<FVector3D> noCorners;
    const Case cases[] = {
        {"one cavity with a pinhole and a wide opening", joined, 0},
        {"two cavities, one with each", apart, 1},
        // Openings whose rings are no corners of the wall are told apart all the same.
        {"two openings on no corner of the wall", noCorners, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const UndrainedCavities undrained = undrainedCavities({pinhole, wide}, kCut, each.wall);
        EXPECT_EQ(undrained.count, each.undrained);
        if (each.undrained == 0) continue;
        // A disc a step narrower than the slit fits, and one as wide as it does not.
        EXPECT_GE(undrained.noDiscFits, 0.4f - 1e-4f);
        EXPECT_LE(undrained.noDiscFits, 0.4f + kWidthStep + 1e-4f);
    }
}

}  // namespace
