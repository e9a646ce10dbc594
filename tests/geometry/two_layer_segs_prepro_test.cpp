#include "geometry/two_layer_segs_prepro.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"

namespace {

using Rings = TwoLayerSegsPrepro::Rings;

void assertNoded(const TwoLayerSegsPrepro& noder) {
    auto live = noder.segs;
    std::erase_if(live, [](const auto& seg) { return seg.dead; });
    for (const auto& s : live) {
        const PairInt a = noder.pnts[s.a].point, b = noder.pnts[s.b].point;
        for (const auto& t : live) {
            const PairInt c = noder.pnts[t.a].point, d = noder.pnts[t.b].point;
            ASSERT_FALSE(liesStrictlyInside(c, a, b) || liesStrictlyInside(d, a, b));
            ASSERT_FALSE(turnSign(a, b, c) * turnSign(a, b, d) < 0 && turnSign(c, d, a) * turnSign(c, d, b) < 0);
            ASSERT_TRUE(&s == &t || !s.endsAt(t.a) || !s.endsAt(t.b));
        }
    }
}

TEST(TwoLayerSegsPrepro, CountsPiecesAndNodesByLayer) {
    const Rings square = {{{0, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 4}}};
    struct Case {
        const char* name;
        Rings second;
        std::array<int, 4> segmentsByBits;
        int sharedPoints;
        int madePoints;
    };
    const Case cases[] = {
        {"a single point", {{{9, 9}}}, {0, 4, 0, 0}, 0, 0},
        {"the same", square, {0, 0, 0, 4}, 4, 0},
        {"turned", {{{2, -1}, {5, 2}, {2, 5}, {-1, 2}}}, {0, 12, 12, 0}, 8, 8},
        {"on a part of one edge", {{{1, 0}, {3, 0}, {2, 2}}}, {0, 5, 2, 1}, 2, 0},
    };
    TwoLayerSegsPrepro noder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        noder.clear();
        noder.preprocess(square, c.second);
        std::array<int, 4> segments{};
        for (const auto& seg : noder.segs) segments.at(seg.layerBits) += !seg.dead;
        EXPECT_EQ(segments, c.segmentsByBits);
        EXPECT_EQ(std::ranges::count(noder.pnts, kBothLayers, &TwoLayerSegsPreproPnt::layerBits), c.sharedPoints);
        EXPECT_EQ(std::ranges::count(noder.pnts, 0, &TwoLayerSegsPreproPnt::vertexBits), c.madePoints);
    }
}

TEST(TwoLayerSegsPrepro, TanglesOnACoarseGridEndUpMeetingOnlyAtEnds) {
    std::mt19937 random(1);
    TwoLayerSegsPrepro noder;
    for (int round = 0; round < 400; ++round) {
        const auto tangle = [&, units = 6 + round % 60] {
            std::vector<FVector2D> ring(9);
            for (FVector2D& p : ring) p = FVector2D(random() % units + 0.5f, random() % units + 0.5f) / 500;
            return Rings{ring};
        };
        noder.clear();
        noder.preprocess(tangle(), tangle());
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(assertNoded(noder));
    }
}

TEST(TwoLayerSegsPrepro, SliversThatNearlyCoincideAreNotCutToShreds) {
    TwoLayerSegsPrepro noder;
    noder.scale = 1;
    noder.preprocess({{{12, 12}, {3010, 15}, {3011, 15}, {10, 10}}}, {{{10, 11}, {3011, 13}, {3012, 13}, {12, 12}}});
    ASSERT_LT(noder.segs.size(), 1000u);
    assertNoded(noder);
}

TEST(TwoLayerSegsPrepro, MeetsTheOtherLayerAtATipThatLiesWithinAGridUnitOfItsSide) {
    // Two sections of a cavity's 36 degree tip, one layer apart (a turned bunny at a 2 mm wall). The first layer's tip
    // lies 0.4 units beside the second's side (4743, 8494)-(4756, 8362), and its sides cross that side there at a
    // shallow angle. Their crossing rounded to a new grid point, (4748, 8438), lies off both contours, one unit from
    // the tip: the contour runs out to the tip and back, and the strip on the far side of the layer, which never saw
    // that point, folds where it is put into it. The side is cut at the tip itself.
    const PairInt tip(4748, 8439);
    const Rings first = {{{5310, 7789},
                          {5214, 7901},
                          {5118, 8013},
                          {5021, 8126},
                          {4919, 8250},
                          {4796, 8385},
                          {4748, 8439},
                          {4762, 8286},
                          {4796, 8203},
                          {4899, 8057},
                          {5024, 7935},
                          {5149, 7813},
                          {5293, 7688},
                          {5348, 7637},
                          {5435, 7571},
                          {5521, 7505},
                          {5578, 7473},
                          {5444, 7631}}};
    const Rings second = {{{5769, 7289}, {5702, 7372}, {5591, 7501}, {5481, 7631}, {5371, 7760},
                           {5261, 7889}, {5157, 8011}, {5054, 8133}, {4951, 8255}, {4869, 8352},
                           {4743, 8494}, {4756, 8362}, {4762, 8310}, {4784, 8208}, {4806, 8140},
                           {4890, 8000}, {4974, 7901}, {5070, 7802}, {5181, 7701}, {5323, 7565},
                           {5375, 7521}, {5449, 7465}, {5514, 7413}, {5600, 7366}, {5685, 7318}}};
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "as the second layer" : "as the first layer");
        TwoLayerSegsPrepro noder;
        noder.scale = 1;
        noder.preprocess(swapped ? second : first, swapped ? first : second);
        assertNoded(noder);
        for (const auto& pnt : noder.pnts) {
            if (pnt.point == tip) {
                EXPECT_EQ(pnt.layerBits, kBothLayers);
            }
            if (pnt.vertexBits == 0) {
                EXPECT_GT(VexaMathHelper::manhattanDistance(pnt.point, tip), 4) << pnt.point.x << " " << pnt.point.y;
            }
        }
    }
}

using GridRings = std::vector<std::vector<PairInt>>;

/// Twice the area that the layer's contours wind round, as the live segments run them.
int64_t twiceArea(const TwoLayerSegsPrepro& noder, int layer) {
    int64_t area = 0;
    for (const auto& seg : noder.segs) {
        if (seg.dead) continue;
        const PairInt a = noder.pnts[seg.a].point, b = noder.pnts[seg.b].point;
        area += seg.runs[layer] * (int64_t{a.x} * b.y - int64_t{b.x} * a.y);
    }
    return area;
}

int64_t twiceArea(const GridRings& rings) {
    int64_t area = 0;
    for (const auto& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const PairInt &a = ring[i], &b = ring[(i + 1) % ring.size()];
            area += int64_t{a.x} * b.y - int64_t{b.x} * a.y;
        }
    }
    return area;
}

TEST(TwoLayerSegsPrepro, LeavesWholeASideThatTwoRingsOfALayerRunOppositeWaysWhereTheOtherRunsBackBesideIt) {
    // Two rings of the first layer touch along the side from p to q, as a cavity that pinches off gives, and the
    // second layer's contour leaves p a ninth of a grid unit beside that side. Cutting one ring's copy of it there and
    // not the other's made a sliver that neither layer had, and the strip laid faces twice over it.
    const PairInt p(154, -883), q(167, -661);
    const GridRings first = {{p, q, {60, -661}, {60, -883}}, {q, p, {250, -883}, {250, -661}}};
    const GridRings second = {{{142, -1109}, p, {155, -864}, {168, -642}, {300, -600}, {300, -1109}}};
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "as the second layer" : "as the first layer");
        const GridRings& one = swapped ? second : first;
        const GridRings& other = swapped ? first : second;
        TwoLayerSegsPrepro full, fast;
        full.preprocessGrid(one, other, TwoLayerSegsPrepro::RunBacks::kZip);
        fast.preprocessNoded(one, other);
        for (const TwoLayerSegsPrepro* noder : {&full, &fast}) {
            assertNoded(*noder);
            EXPECT_EQ(twiceArea(*noder, swapped ? 1 : 0), twiceArea(first));
        }
    }
}

TEST(TwoLayerSegsPrepro, ZipsASideThatTwoLayersRunOppositeWaysWithinTheGridsRounding) {
    // Two layers of a thin tilted cavity that meet along a side, which each runs its own way. Rounding moves both the
    // points and the segment ends, so the two lines lie as much as a unit apart though they are one; left so, the
    // sliver between them gets upright faces that cross. So both layers must come out running the same pieces there.
    struct Case {
        const char* name;
        GridRings first, second;
        std::vector<std::array<PairInt, 2>> shared;
    };
    const Case cases[] = {
        // Noding the crossings puts the first's corner on the second's side; from there the second runs back through
        // its own corner, 0.64 units beside the first's side, before it leaves it.
        {"a point 0.64 units beside",
         {{{327, -1098}, {313, -1340}, {299, -1583}, {400, -1605}, {413, -1365}, {427, -1126}}},
         {{{312, -1040}, {300, -1277}, {289, -1513}, {303, -1514}, {316, -1277}, {330, -1041}}},
         {{PairInt(313, -1340), PairInt(316, -1277)}}},
        // Between two points that both have, each turns at a corner of its own, 0.3 units beside the other's side and
        // 4 units from the other's corner: as near as a crossing rounded to a corner, but each goes on along the other.
        {"corners 4 units apart",
         {{{286, 1580}, {271, 1416}, {266, 1356}, {330, 1300}, {350, 1600}}},
         {{{266, 1356}, {271, 1420}, {286, 1580}, {200, 1620}, {190, 1300}}},
         {{PairInt(286, 1580), PairInt(271, 1420)},
          {PairInt(271, 1420), PairInt(271, 1416)},
          {PairInt(271, 1416), PairInt(266, 1356)}}},
    };
    for (const Case& c : cases) {
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (swapped ? ", swapped" : ""));
            TwoLayerSegsPrepro noder;
            noder.preprocessGrid(swapped ? c.second : c.first, swapped ? c.first : c.second,
                                 TwoLayerSegsPrepro::RunBacks::kZip);
            ASSERT_NO_FATAL_FAILURE(assertNoded(noder));
            for (const auto& [from, to] : c.shared) {
                const auto piece = std::ranges::find_if(noder.segs, [&](const TwoLayerSegsPreproSeg& seg) {
                    const PairInt a = noder.pnts[seg.a].point, b = noder.pnts[seg.b].point;
                    return !seg.dead && ((a == from && b == to) || (a == to && b == from));
                });
                ASSERT_TRUE(piece != noder.segs.end())
                    << "no piece " << from.x << " " << from.y << " - " << to.x << " " << to.y;
                EXPECT_EQ(piece->runs[0], -piece->runs[1]);
                EXPECT_NE(piece->runs[0], 0);
            }
        }
    }
}

/// The rings with the points that noding them put on their edges.
std::array<GridRings, 2> nodedRings(const std::array<GridRings, 2>& rings) {
    TwoLayerSegsPrepro noder;
    noder.preprocessGrid(rings[0], rings[1]);
    std::array<GridRings, 2> noded;
    for (const int layer : {0, 1}) {
        std::vector<NodedEdge> edges;
        noder.appendNodedEdges(layer, edges);
        for (const auto& ring : rings[layer]) {
            auto& out = noded[layer].emplace_back();
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const PairInt &a = ring[i], &b = ring[(i + 1) % ring.size()];
                out.push_back(a);
                const auto edge = std::ranges::find_if(edges, [&](const NodedEdge& e) { return e.a == a && e.b == b; });
                if (edge != edges.end()) out.insert(out.end(), edge->inner.begin(), edge->inner.end());
            }
        }
    }
    return noded;
}

std::size_t inputSegments(const std::array<GridRings, 2>& rings) {
    std::size_t count = 0;
    for (const auto& layer : rings) {
        for (const auto& ring : layer) {
            for (std::size_t i = 0; i < ring.size(); ++i) count += !(ring[i] == ring[(i + 1) % ring.size()]);
        }
    }
    return count;
}

void expectSameNoding(const TwoLayerSegsPrepro& expected, const TwoLayerSegsPrepro& actual) {
    ASSERT_EQ(expected.pnts.size(), actual.pnts.size());
    for (std::size_t i = 0; i < expected.pnts.size(); ++i) {
        const auto &e = expected.pnts[i], &a = actual.pnts[i];
        ASSERT_TRUE(e.point == a.point && e.layerBits == a.layerBits && e.vertexBits == a.vertexBits) << "point " << i;
        ASSERT_EQ(actual.pntIdxMap.find(VexaMathHelper::pntKey(a.point)), static_cast<int>(i));
    }
    const auto originsOf = [](const TwoLayerSegsPreproSeg& seg) {
        std::vector<std::array<int, 3>> all;
        seg.origins.forEach([&](const auto& o) { all.push_back({o.layer, o.along, o.edge}); });
        return all;
    };
    ASSERT_EQ(expected.segs.size(), actual.segs.size());
    for (std::size_t i = 0; i < expected.segs.size(); ++i) {
        const auto &e = expected.segs[i], &a = actual.segs[i];
        ASSERT_TRUE(e.a == a.a && e.b == a.b && e.layerBits == a.layerBits && e.runs == a.runs && e.dead == a.dead)
            << "segment " << i;
        ASSERT_EQ(originsOf(e), originsOf(a)) << "segment " << i;
    }
}

TEST(TwoLayerSegsPrepro, RingsNodedAlreadyComeOutAsNodingThemGives) {
    std::mt19937 random(3);
    const auto tangle = [&](int units) {
        std::vector<PairInt> ring(9);
        for (PairInt& p : ring) p = PairInt(static_cast<int>(random() % units), static_cast<int>(random() % units));
        return ring;
    };
    // Nearly the same polygon on both layers, as a wall that stands upright gives: they cross again and again.
    const auto wobbly = [&](int corners) {
        std::vector<PairInt> ring;
        for (int k = 0; k < corners; ++k) {
            const double turn = 2 * M_PI * k / corners, radius = 3000 + random() % 3;
            ring.emplace_back(static_cast<int>(radius * std::cos(turn)), static_cast<int>(radius * std::sin(turn)));
        }
        return ring;
    };
    const auto check = [](const std::array<GridRings, 2>& rings) {
        TwoLayerSegsPrepro full, fast, used;
        full.preprocessGrid(rings[0], rings[1], TwoLayerSegsPrepro::RunBacks::kZip);
        const bool wasNoded = fast.preprocessNoded(rings[0], rings[1]);
        // The passes cut nothing exactly where they add no piece.
        EXPECT_EQ(wasNoded, full.segs.size() == inputSegments(rings));
        expectSameNoding(full, fast);
        // A noder that cut other rings before keeps the room of that noding, and must come out the same.
        const GridRings crossed = {{{0, 0}, {9, 0}, {9, 9}, {0, 9}}}, across = {{{4, -3}, {5, -3}, {5, 12}, {4, 12}}};
        EXPECT_FALSE(used.preprocessNoded(crossed, across));
        used.clear();
        EXPECT_EQ(used.preprocessNoded(rings[0], rings[1]), wasNoded);
        expectSameNoding(full, used);
        return wasNoded;
    };
    const GridRings square = {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}};
    // Where a point lies on an edge but every segment from it shares an end with that edge, only the point tells.
    const GridRings fixtures[][2] = {
        {square, square},
        {square, {{{2, 0}}}},
        {square, {{{0, 0}, {2, 0}}}},
        {square, {{{4, 4}, {2, 4}, {3, 5}}}},
        {{{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {2, 4}, {0, 4}}}, {{{4, 4}, {2, 4}, {3, 5}}}},
        // Two rings of the first layer touch along a side from (10, 0), so that it has two ways on there until the
        // side, run there and back, is merged away; only then does the zip see the first layer run back from (10, 0)
        // along the second's long side, through (20, 0), a hundredth of a unit beside it.
        {{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{10, 0}, {20, 0}, {20, 10}, {10, 10}}},
         {{{10, 0}, {10, -10}, {1000, -10}, {1000, -1}}}},
    };
    for (const auto& [first, second] : fixtures) check({first, second});

    int skipped = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const int units = 6 + round % 60;
        const std::array<GridRings, 2> raw =
            round % 3 == 0
                ? std::array<GridRings, 2>{GridRings{wobbly(40 + round % 7)}, GridRings{wobbly(40)}}
                : std::array<GridRings, 2>{GridRings{tangle(units)}, GridRings{tangle(units), tangle(units)}};
        for (const auto& rings : {raw, nodedRings(raw)}) skipped += check(rings);
    }
    EXPECT_GT(skipped, 100);
}

TEST(TwoLayerSegsPrepro, NodesWildCoordinates) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    TwoLayerSegsPrepro noder;
    noder.preprocess({{{-kInfinity, 1}, {kInfinity, 2}, {0, 1e30f}}}, {{{1, -kInfinity}, {2, kInfinity}, {-1e30f, 0}}});
    assertNoded(noder);
}

}  // namespace
