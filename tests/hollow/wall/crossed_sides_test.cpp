#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "hollow/wall/crossed_sides.h"

namespace {

using Ring = std::vector<PairInt>;

/// Whether p lies strictly inside the ring, by its winding number: exact.
bool strictlyInside(const PairInt& p, const Ring& ring) {
    int winding = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const PairInt& a = ring[i];
        const PairInt& b = ring[(i + 1) % ring.size()];
        const int64_t turn = (int64_t{b.x} - a.x) * (int64_t{p.y} - a.y) - (int64_t{b.y} - a.y) * (int64_t{p.x} - a.x);
        if (turn == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
            p.y <= std::max(a.y, b.y)) {
            return false;  // on its boundary
        }
        if (a.y <= p.y && b.y > p.y && turn > 0) ++winding;
        if (a.y > p.y && b.y <= p.y && turn < 0) --winding;
    }
    return winding != 0;
}

bool anyPointInsideTheOther(const Ring& a, const Ring& b) {
    for (const PairInt& p : a) {
        if (strictlyInside(p, b)) return true;
    }
    for (const PairInt& p : b) {
        if (strictlyInside(p, a)) return true;
    }
    return false;
}

TEST(CrossedSides, TwoRingsOverlappingInASliverAlongOneSideComeToRunTheSamePointsThere) {
    // Two squares side by side, both counter-clockwise, sharing the corners (0, 0) and (0, 400) of the side between
    // them. Each runs that side through a point of its own: `west` bulges east by a unit, `east` passes a point that
    // lies inside `west`.
    struct Case {
        std::string name;
        PairInt westPoint, eastPoint;
        bool shared;
    };
    const std::vector<Case> cases{
        {"overlapping by less than a grid unit", {1, 200}, {0, 160}, true},
        {"the other bulging into it", {0, 240}, {-1, 160}, true},
        {"overlapping by much more", {30, 200}, {-30, 160}, false},
        {"apart by a sliver", {-1, 200}, {1, 160}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Ring> rings{{{-400, 0}, {0, 0}, c.westPoint, {0, 400}, {-400, 400}},
                                {{0, 0}, {400, 0}, {400, 400}, {0, 400}, c.eastPoint}};
        const std::vector<Ring> before = rings;
        shareCrossedSides(rings);
        if (!c.shared) {
            EXPECT_EQ(rings, before);
            continue;
        }
        EXPECT_TRUE(anyPointInsideTheOther(before[0], before[1]));
        EXPECT_EQ(rings[0], (Ring{{-400, 0}, {0, 0}, c.eastPoint, c.westPoint, {0, 400}, {-400, 400}}));
        EXPECT_EQ(rings[1], (Ring{{0, 0}, {400, 0}, {400, 400}, {0, 400}, c.westPoint, c.eastPoint}));
        EXPECT_FALSE(anyPointInsideTheOther(rings[0], rings[1]));
    }
}

TEST(CrossedSides, LeavesRingsThatShareASideOrMeetAtOnePoint) {
    const std::vector<std::vector<Ring>> layers{
        {{{-400, 0}, {0, 0}, {0, 400}, {-400, 400}}, {{0, 0}, {400, 0}, {400, 400}, {0, 400}}},
        {{{-400, 0}, {0, 0}, {0, 200}, {0, 400}, {-400, 400}}, {{0, 0}, {400, 0}, {400, 400}, {0, 400}, {0, 200}}},
        {{{-400, -400}, {0, -400}, {0, 0}, {-400, 0}}, {{0, 0}, {400, 0}, {400, 400}, {0, 400}}},
    };
    for (const std::vector<Ring>& layer : layers) {
        std::vector<Ring> rings = layer;
        shareCrossedSides(rings);
        EXPECT_EQ(rings, layer);
    }
}

}  // namespace
