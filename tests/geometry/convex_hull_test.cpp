#include "geometry/convex_hull.h"

#include <gtest/gtest.h>

#include <random>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"

namespace {

using Points = std::vector<PairInt>;

Points hullOf(const Points& points) {
    ConvexHull hull;
    hull.genConvexHull(points, /*recordSource=*/false);
    Points corners;
    hull.getResultPath(corners);
    return corners;
}

TEST(ConvexHull, DegenerateSets) {
    const std::pair<Points, Points> cases[] = {
        {{}, {}},
        {{{3, 4}, {3, 4}}, {{3, 4}}},
        {{{2, 0}, {9, 0}, {-1, 0}, {5, 0}}, {{-1, 0}, {9, 0}}},
        {{{-1, 1}, {-3, 3}, {0, 0}}, {{0, 0}, {-3, 3}}},
        {{{0, 0}, {10, 0}, {0, 5}, {0, 2}, {0, 10}}, {{0, 0}, {10, 0}, {0, 10}}},
    };
    for (const auto& [points, corners] : cases) EXPECT_EQ(hullOf(points), corners);
}

TEST(ConvexHull, IsStrictlyConvexAndHoldsEveryPointOfACrowdedLattice) {
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        Points points(25);
        for (PairInt& p : points) p = {int(random() % 7) - 3, int(random() % 7) - 3};
        const Points hull = hullOf(points);
        ASSERT_GE(hull.size(), 3u);
        for (size_t i = 0; i < hull.size(); ++i) {
            const PairInt a = hull[i], b = hull[(i + 1) % hull.size()];
            ASSERT_GT(turnSign(a, b, hull[(i + 2) % hull.size()]), 0);
            for (const PairInt& p : points) ASSERT_GE(turnSign(a, b, p), 0);
        }
    }
}

TEST(ConvexHull, NumbersDistinctGridPoints) {
    ConvexHull hull;
    hull.genConvexHull(std::vector<std::vector<FVector2D>>{{{2, 0}, {2.0009f, 0}}, {{0, 2}, {-0.0019f, 0}}},
                       /*recordSource=*/true);
    std::vector<int> indices;
    std::vector<FVector2D> corners;
    hull.getResultPath(indices);
    hull.getResultPath(corners);
    EXPECT_EQ(indices, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(corners.at(0), FVector2D(-0.001f, 0));
    EXPECT_EQ(hull.sources().at(VexaMathHelper::pntKey(-1, 0)), VexaMathHelper::edgeKey2(1, 1));
}

}  // namespace
