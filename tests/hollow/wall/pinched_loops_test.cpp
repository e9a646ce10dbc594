#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "geometry/vexa_math_helper.h"
#include "hollow/wall/pinched_loops.h"

namespace {

using Ring = std::vector<PairInt>;

bool passesAPointTwice(const Ring& ring) {
    std::set<std::uint64_t> seen;
    return std::ranges::any_of(ring, [&](const PairInt& p) { return !seen.insert(VexaMathHelper::pntKey(p)).second; });
}

TEST(PinchedLoops, GoWhereNarrowerThanAGridUnitAndStayWhereWider) {
    const Ring square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case {
        std::string name;
        Ring ring, expected;
    };
    const std::vector<Case> cases{
        {"a simple ring", square, square},
        // Out from the corner (100, 100) and back beside: twice its area is 40, and it is 115 units round.
        {"a spike pinched off at a corner",
         {{0, 0}, {100, 0}, {100, 100}, {140, 140}, {140, 141}, {100, 100}, {0, 100}},
         square},
        // The same, where the ring starts in the spike: what goes is the rest of the ring beyond the square.
        {"a spike pinched off where the ring starts",
         {{140, 141}, {100, 100}, {0, 100}, {0, 0}, {100, 0}, {100, 100}, {140, 140}},
         {{100, 100}, {0, 100}, {0, 0}, {100, 0}}},
        {"a spike run there and back", {{0, 0}, {100, 0}, {100, 100}, {150, 100}, {100, 100}, {0, 100}}, square},
        // Out along one line and back along points beside it that meet it at its middle: its tip runs there and back,
        // and the loop between is pinched once the tip has gone.
        {"a spike pinched twice",
         {{0, 0},
          {100, 0},
          {100, 100},
          {130, 101},
          {160, 102},
          {190, 103},
          {160, 102},
          {130, 100},
          {100, 100},
          {0, 100}},
         square},
        // A bow tie out of the corner (-50, 200) whose two lobes, 200 units across, turn opposite ways: its signed area
        // is nothing, and it is wider than the grid all the same.
        {"a wide loop that crosses itself",
         {{-200, 0}, {100, 0}, {100, 150}, {-50, 200}, {150, 400}, {-50, 400}, {150, 200}, {-50, 200}, {-200, 150}},
         {{-200, 0}, {100, 0}, {100, 150}, {-50, 200}, {150, 400}, {-50, 400}, {150, 200}, {-50, 200}, {-200, 150}}},
        // And one out of the corner (100, 100) whose lobes are a unit across where widest.
        {"a narrow loop that crosses itself",
         {{0, 0}, {100, 0}, {100, 100}, {200, 101}, {200, 100}, {100, 101}, {100, 100}, {0, 100}},
         square},
        // Two squares that touch at a corner: each loop is as wide as it is long.
        {"two wide loops at a point",
         {{0, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}, {0, 100}},
         {{0, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}, {0, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ring ring = c.ring;
        dropPinchedLoops(ring);
        EXPECT_EQ(ring, c.expected);
    }
}

TEST(PinchedLoops, LeaveARingThatPassesNoPointTwiceWhenEveryLoopIsPinched) {
    // A layer's contour near the thin end of a tilted slab's cavity, as its neighbours' points left it: out along one
    // line to the tip and back along another, meeting it at (-691, 66) and (-660, 64).
    Ring ring{{-500, -100}, {-500, 0},  {-610, 46}, {-660, 64}, {-691, 66}, {-726, 69},  {-730, 69},
              {-744, 70},   {-717, 68}, {-691, 66}, {-678, 65}, {-660, 64}, {-700, -100}};
    const std::int64_t before = VexaMathHelper::area2(ring);
    dropPinchedLoops(ring);
    EXPECT_FALSE(passesAPointTwice(ring));
    EXPECT_THAT(ring, testing::Contains(PairInt{-660, 64}));
    // What went had no more area than the spike: a tenth of a grid unit over its 85 units of length, twice.
    EXPECT_NEAR(static_cast<double>(VexaMathHelper::area2(ring)), static_cast<double>(before), 20.0);
}

}  // namespace
