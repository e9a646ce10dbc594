#include "geometry/two_layer_segs_prepro.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>

#include "geometry/triangulation/grid_geometry.h"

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

TEST(TwoLayerSegsPrepro, NodesWildCoordinates) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    TwoLayerSegsPrepro noder;
    noder.preprocess({{{-kInfinity, 1}, {kInfinity, 2}, {0, 1e30f}}}, {{{1, -kInfinity}, {2, kInfinity}, {-1e30f, 0}}});
    assertNoded(noder);
}

}  // namespace
