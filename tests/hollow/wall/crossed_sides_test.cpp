#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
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

int turn(const PairInt& a, const PairInt& b, const PairInt& c) {
    const int64_t cross = (int64_t{b.x} - a.x) * (int64_t{c.y} - a.y) - (int64_t{b.y} - a.y) * (int64_t{c.x} - a.x);
    return (cross > 0) - (cross < 0);
}

bool onSegment(const PairInt& p, const PairInt& a, const PairInt& b) {
    return turn(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

/// Whether the segments ab and cd have a point in common: exact.
bool segmentsMeet(const PairInt& a, const PairInt& b, const PairInt& c, const PairInt& d) {
    const int abc = turn(a, b, c), abd = turn(a, b, d), cda = turn(c, d, a), cdb = turn(c, d, b);
    if (abc * abd < 0 && cda * cdb < 0) return true;
    return onSegment(c, a, b) || onSegment(d, a, b) || onSegment(a, c, d) || onSegment(b, c, d);
}

/// Whether the ring's edges meet only where one ends and the next starts.
bool isSimple(const Ring& ring) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            const PairInt &a = ring[i], &b = ring[(i + 1) % n], &c = ring[j], &d = ring[(j + 1) % n];
            if (!neighbours && segmentsMeet(a, b, c, d)) return false;
            if (neighbours && (onSegment(j == i + 1 ? d : c, a, b) || onSegment(j == i + 1 ? a : b, c, d)))
                return false;  // one runs back along the other
        }
    }
    return true;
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
        for (const Ring& ring : rings) EXPECT_TRUE(isSimple(ring));
    }
}

TEST(CrossedSides, ASpikeThatRunsOnInsideTheOtherRingThroughItsPointsRunsItsSideInstead) {
    // From two slab boxes side by side, at a 3 mm wall: two cavity rings of one layer run along one line, a spike of
    // `spiked` touching `long` from outside. The noding against the layer above put its points on both: on `long`'s
    // side a, p, e and others, on the spike's sides p, e, and a on its way back. The spike now runs on from p through
    // e, turns at its tip and comes back to a, inside `long`: the two overlap in a sliver through three points that
    // both pass, and no order along a side is both runs'. The strip over the layer took it for a cavity covered twice
    // and stood faces on each other.
    const PairInt a{-17288, 1189}, p{-17267, 1195}, e{-17242, 1202};
    const Ring longRing{
        {-17358, 1168}, a, p, {-17259, 1197}, e, {-17230, 1206}, {-17188, 1219}, {-17146, 1232}, {-17139, 1234},
        {-17193, 1263}};
    const Ring spiked{{-17344, 1171}, {-17306, 1183}, {-17283, 1190}, p, {-17253, 1199}, e, {-17237, 1204}, a,
                      {-17293, 1187}, {-17359, 1167}, {-17450, 1130}};
    ASSERT_TRUE(isSimple(longRing) && isSimple(spiked));
    ASSERT_TRUE(anyPointInsideTheOther(longRing, spiked));
    const Ring mended{{-17344, 1171}, {-17306, 1183}, {-17283, 1190}, p, a,
                      {-17293, 1187}, {-17359, 1167}, {-17450, 1130}};
    // Whichever of the two comes first.
    for (const bool spikedFirst : {false, true}) {
        SCOPED_TRACE(spikedFirst);
        std::vector<Ring> rings = spikedFirst ? std::vector{spiked, longRing} : std::vector{longRing, spiked};
        shareCrossedSides(rings);
        EXPECT_EQ(rings[spikedFirst ? 1 : 0], longRing);
        EXPECT_EQ(rings[spikedFirst ? 0 : 1], mended);
        EXPECT_FALSE(anyPointInsideTheOther(rings[0], rings[1]));
        for (const Ring& ring : rings) EXPECT_TRUE(isSimple(ring));
    }
}

TEST(CrossedSides, KeepsASpikeWhoseSideRunsOutsideTheOtherRing) {
    // Every point of the spike lies on `notched` or inside it, but the spike's side from (10, 0) to (20, 0) runs
    // under the notch at (15, 1), outside it: running `notched`'s side there would leave that triangle in neither.
    const Ring notched{{0, 0}, {10, 0}, {15, 1}, {20, 0}, {30, 0}, {30, 20}, {0, 20}};
    const Ring spiked{{-10, -10}, {40, -10}, {40, -2}, {10, 0}, {20, 0}, {15, 2}, {0, 0}, {-10, -2}};
    std::vector<Ring> rings{notched, spiked};
    shareCrossedSides(rings);
    EXPECT_EQ(rings[1], spiked);
}

TEST(CrossedSides, LeavesASliverThatTurnsBackAlongTheSideItsRingsShare) {
    // The side that `inside` and `outside` share runs from (0, 0) east, up and back west to (0, 100), round a bay of
    // `outside`; `outside` runs it back through points that lie inside `inside` by a unit or less. The two overlap in a
    // sliver bent round half a turn: seen along the line from one end of the side to the other, neither run goes on
    // at every point, and no order of their points along that line is the side's.
    const Ring inside{{-100, 0}, {0, 0}, {200, 0}, {200, 100}, {0, 100}, {-100, 100}};
    const Ring outside{{0, 100}, {100, 100}, {199, 99},   {199, 1},   {100, 0},
                       {0, 0},   {0, -200},  {400, -200}, {400, 300}, {0, 300}};
    std::vector<Ring> rings{inside, outside};
    shareCrossedSides(rings);
    for (const Ring& ring : rings) EXPECT_TRUE(isSimple(ring)) << testing::PrintToString(ring);
    EXPECT_EQ(rings, (std::vector<Ring>{inside, outside}));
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
