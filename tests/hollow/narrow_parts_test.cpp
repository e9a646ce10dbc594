#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "geometry/vexa_math_helper.h"
#include "hollow/wall/narrow_parts.h"
#include "hollow/wall/section_rings.h"
#include "tests/hollow/cups.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/hollow_fixtures.h"
#include "tests/kit/mesh_oracles.h"

namespace {

/// Corners in grid units, as the cavity's rings are.
Hollow::Path onGrid(std::initializer_list<std::pair<int, int>> corners) {
    Hollow::Path ring;
    for (const auto& [x, y] : corners) {
        ring.emplace_back(static_cast<float>(x / Hollow::kScale), static_cast<float>(y / Hollow::kScale));
    }
    return ring;
}

// Grid units: a piece in which no disc this wide fits is a tip or a ridge, and stays whole but for a needle off it.
constexpr double kRoomyWidth = 100;

double areaOf(const Hollow::Paths& rings) {
    double area = 0;
    for (const Hollow::Path& ring : rings) area += VexaMathHelper::area(ring);
    return area * Hollow::kScale * Hollow::kScale;
}

TEST(NarrowParts, TakesOutWhatIsNarrowerThanTheGridAndLeavesTheRestAsItWas) {
    const Hollow::Path square = onGrid({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    struct Case {
        const char* name;
        Hollow::Paths rings;
        double areaLeft;  // grid units squared
        double within;
    };
    const Case cases[] = {
        {"a needle 2 units wide off a side",
         {onGrid({{0, 0}, {1000, 0}, {1000, 499}, {1400, 499}, {1400, 501}, {1000, 501}, {1000, 1000}, {0, 1000}})},
         1e6,
         50},
        {"a tongue 4 units wide reaching into a hole",
         {square,
          onGrid({{200, 200}, {200, 800}, {800, 800}, {800, 400}, {500, 400}, {500, 396}, {800, 396}, {800, 200}})},
         1e6 - 600 * 600,
         50},
        {"a needle off a square beside a hairline of its own, which stays",
         {onGrid({{0, 0}, {1000, 0}, {1000, 499}, {1400, 499}, {1400, 501}, {1000, 501}, {1000, 1000}, {0, 1000}}),
          onGrid({{2000, 0}, {2900, 0}, {2900, 3}, {2000, 3}})},
         1e6 + 900 * 3,
         50},
        // Its last 400 units hold 3,200 squared units.
        {"a sharp tip, cut back where it is a few units wide",
         {onGrid({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 520}, {-1000, 500}, {0, 480}})},
         1e6 + 2e4 - 1600,
         1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hollow::Paths rings = c.rings;
        EXPECT_TRUE(leaveOutTidiedPartsTooNarrowForTheGrid(rings, kRoomyWidth));
        // Only the narrow part goes: every part wider than the grid keeps its area, to the tip's last few units.
        EXPECT_NEAR(areaOf(rings), c.areaLeft, c.within);
        EXPECT_LE(areaOf(rings), areaOf(c.rings));
        // What stays keeps its corners exactly.
        for (const FVector2D& corner : square) {
            EXPECT_TRUE(std::ranges::any_of(
                rings, [&](const Hollow::Path& ring) { return std::ranges::find(ring, corner) != ring.end(); }))
                << corner.x * Hollow::kScale << " " << corner.y * Hollow::kScale;
        }
    }
}

TEST(NarrowParts, LeavesNoNeedleOnAPieceWithNoRoomOfItsOwn) {
    // A small piece of a turned plate's cavity as tidying leaves it, having dropped the points round its far end: a
    // body in which no roomy disc fits, and a needle 2.5 units wide. Kept whole, the needle was cut back only where its
    // sides lie two units apart, and the strips on both sides of the layer each built what was left of it a way of
    // their own, leaving a hole between them.
    const Hollow::Path needle = onGrid({{8244, 4674}, {8190, 4649}, {8029, 4699}, {7984, 4540}});
    Hollow::Paths rings = {needle};
    EXPECT_TRUE(leaveOutTidiedPartsTooNarrowForTheGrid(rings, kRoomyWidth));
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(std::ranges::find(rings[0], needle[0]), rings[0].end());
    for (const FVector2D& corner : {needle[1], needle[2]}) {
        EXPECT_NE(std::ranges::find(rings[0], corner), rings[0].end());
    }
    EXPECT_NEAR(areaOf(rings), areaOf({needle}), 300);
    // Nothing narrow is left to take.
    Hollow::Paths again = rings;
    leaveOutTidiedPartsTooNarrowForTheGrid(again, kRoomyWidth);
    EXPECT_EQ(again, rings);
}

TEST(NarrowParts, LeavesASectionWithNoNarrowPartUntouched) {
    const Hollow::Paths untouched[] = {
        {onGrid({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}})},
        // Corners a unit apart on sides that stay wide, and a slit of the wall between two pieces.
        {onGrid({{0, 0}, {1000, 0}, {1000, 1}, {1001, 2}, {1001, 1000}, {0, 1000}}),
         onGrid({{1003, 0}, {2000, 0}, {2000, 1000}, {1003, 1000}})},
        // A hairline of its own, where the cavity ends in a ridge over a roomy neighbour.
        {onGrid({{2000, 0}, {2900, 0}, {2900, 3}, {2000, 3}})},
        // A ring with a hole, and a tip of one point.
        {onGrid({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}), onGrid({{100, 100}, {100, 900}, {900, 900}, {900, 100}}),
         onGrid({{5000, 5000}})},
    };
    for (const Hollow::Paths& rings : untouched) {
        Hollow::Paths after = rings;
        EXPECT_FALSE(leaveOutTidiedPartsTooNarrowForTheGrid(after, kRoomyWidth));
        EXPECT_EQ(after, rings);
    }
}

TEST(NarrowParts, AWallAsThickAsTwoHollowingWallsIsClosedAsBuiltAndLaysNoFaceOnAnother) {
    // Turned, a cup whose sides are twice the wall leaves a cavity of needles a unit or two wide in them: the strips
    // on both sides of such a layer put their points on it across each other's sides, and left the wall open or
    // folded.
    std::mt19937 turns = kit::turnsOf("cup10", 5);
    for (int turn = 1; turn <= 24; ++turn) {
        SCOPED_TRACE(turn);
        TaskProbe task;
        task.add(kit::randomlyTurned(cup(), turns));
        task.wallThickness = 1;
        task.run();
        const TaskProbe::Result& result = task.results.at(0);
        ASSERT_FALSE(result.wall.empty());
        EXPECT_EQ(result.seamsAsBuilt, 0u);
        EXPECT_EQ(kit::coincidentFacePairs(result.wall), 0);
        EXPECT_EQ(kit::unpairedRunCount(result.wall), 0);
    }
}

TEST(NarrowParts, KeepsTheCornerOfATipAsSharpAsTheMitresReach) {
    // A tip of 60 degrees, as an upright star's cavity has on every layer: the opening's mitres reach it or just miss,
    // by how its sides round to the grid, and a tip that lost its last few units had its sides moved off where the
    // neighbouring layers keep them, and the strips between them folded.
    for (const int side : {864, 865, 866, 867, 868}) {
        SCOPED_TRACE(side);
        const Hollow::Path tip = onGrid({{0, -1000}, {0, 0}, {-side, -500}, {-side, -1000}});
        Hollow::Paths rings = {tip};
        leaveOutTidiedPartsTooNarrowForTheGrid(rings, kRoomyWidth);
        ASSERT_EQ(rings.size(), 1u);
        for (const FVector2D& corner : tip) EXPECT_NE(std::ranges::find(rings[0], corner), rings[0].end());
    }
}

}  // namespace

TEST(SectionRings, KeepsEveryHoleOfAPieceWhoseHolesHoldIslandsOfTheirOwn) {
    // A tray: one outer ring, eight compartments, a boss in each. The bosses are pieces of their own, appended while
    // the tray's holes are still being gathered.
    auto square = [](ClipperLib::cInt x, ClipperLib::cInt y, ClipperLib::cInt side, bool clockwise) {
        ClipperLib::Path ring{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
        if (clockwise) std::reverse(ring.begin(), ring.end());
        return ring;
    };
    ClipperLib::Paths section{square(0, 0, 9000, false)};
    for (int i = 0; i < 8; ++i) {
        const ClipperLib::cInt x = 500 + 1000 * i;
        section.push_back(square(x, 500, 800, true));
        section.push_back(square(x + 200, 700, 400, false));
    }
    const std::vector<ClipperLib::Paths> pieces = piecesOf(section, ClipperLib::pftNonZero);
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces.front().size(), 9u) << "the tray with its eight compartments";
    for (std::size_t i = 1; i < pieces.size(); ++i) EXPECT_EQ(pieces[i].size(), 1u) << "boss " << i;
}
