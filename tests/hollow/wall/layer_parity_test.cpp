#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/two_layer_segs_prepro.h"
#include "hollow/wall/one_layer_region.h"

namespace {

/// The ray test over every segment of the layer, one by one.
bool liesInLayerByEverySegment(const TwoLayerSegsPrepro& noded, int level, const DVector2D& p) {
    const auto at = [&](int point) { return DVector2D(noded.pnts[point].point.x, noded.pnts[point].point.y); };
    bool inside = false;
    for (const TwoLayerSegsPreproSeg& seg : noded.segs) {
        if (!seg.dead && seg.runs[level] % 2 != 0 && crossesRayFrom(p, at(seg.a), at(seg.b))) inside = !inside;
    }
    return inside;
}

/// A ring round the origin whose radius wanders, so that two of them cross each other many times.
std::vector<PairInt> wobblyRing(std::mt19937& random, int corners, double radius) {
    std::uniform_real_distribution<double> wobble(0.6, 1.4);
    std::vector<PairInt> ring;
    for (int k = 0; k < corners; ++k) {
        const double turn = 2 * M_PI * k / corners;
        const double r = radius * wobble(random);
        ring.push_back(
            {static_cast<int>(std::lround(r * std::cos(turn))), static_cast<int>(std::lround(r * std::sin(turn)))});
    }
    return ring;
}

/// A comb of teeth 1000 units long: most of its segments run the whole height of the layer.
std::vector<PairInt> comb(int teeth) {
    std::vector<PairInt> ring{{0, 0}};
    for (int i = 0; i < teeth; ++i) {
        ring.insert(ring.end(), {{20 * i, 1000}, {20 * i + 10, 1000}, {20 * i + 10, 10}, {20 * i + 20, 10}});
    }
    ring.push_back({20 * teeth, 0});
    return ring;
}

}  // namespace

TEST(LayerParity, AgreesWithTheRayTestOverEverySegment) {
    std::mt19937 random(44);
    const TwoLayerSegsPrepro::GridRings flat{{{-50, 10}, {50, 10}, {50, 10}, {-50, 10}}, {{0, 0}, {300, 0}, {0, 1}}};
    const std::vector<std::pair<const char*, std::pair<TwoLayerSegsPrepro::GridRings, TwoLayerSegsPrepro::GridRings>>>
        cases = {
            {"crossing rings",
             {{wobblyRing(random, 200, 1000), wobblyRing(random, 37, 400)}, {wobblyRing(random, 150, 900)}}},
            {"one layer empty", {{wobblyRing(random, 60, 500)}, {}}},
            {"thin slivers", {flat, {{{-20, -20}, {20, -20}, {0, 40}}}}},
            {"combs", {{comb(100)}, {wobblyRing(random, 80, 700)}}},
        };
    std::uniform_int_distribution<int> coordinate(-1500, 2500);
    for (const auto& [name, layers] : cases) {
        SCOPED_TRACE(name);
        TwoLayerSegsPrepro noded;
        noded.preprocessGrid(layers.first, layers.second);
        const LayerParity parity(noded);
        std::vector<DVector2D> points;
        // At the heights of the points themselves, where a ray runs through ends, and anywhere.
        for (const TwoLayerSegsPreproPnt& pnt : noded.pnts) {
            points.emplace_back(pnt.point.x - 0.5, pnt.point.y);
            points.emplace_back(pnt.point.x + 1e-3, pnt.point.y + 1e-3);
        }
        for (int i = 0; i < 2000; ++i) points.emplace_back(coordinate(random), coordinate(random) + 0.25);
        int inside = 0;
        for (const DVector2D& p : points) {
            for (const int level : {0, 1}) {
                const bool expected = liesInLayerByEverySegment(noded, level, p);
                inside += expected;
                ASSERT_EQ(parity.liesInLayer(level, p), expected) << p.x << ", " << p.y << " on layer " << level;
            }
        }
        EXPECT_GT(inside, 0);
    }
}
