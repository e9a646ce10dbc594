#include "geometry/conn_path_stripe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "geometry/vexa_math_helper.h"

namespace {

using Paths = std::vector<std::vector<FVector2D>>;
using Ids = std::vector<std::vector<int>>;

TEST(ConnPathStripe, RebuildsRingsFromShuffledAndReversedArcs) {
    constexpr int kCorners = 60, kArcLength = 5;
    std::mt19937 random(1);
    Paths arcs;
    std::vector<FVector2D> circle;
    for (const float radius : {10.f, 20.f}) {
        VexaMathHelper::genCircle(radius, kCorners, circle);
        for (auto first = circle.begin(); first != circle.end(); first += kArcLength) {
            auto& arc = arcs.emplace_back(first, first + kArcLength);
            if (random() % 2) std::ranges::reverse(arc);
        }
    }
    std::ranges::shuffle(arcs, random);

    ConnPathStripe joiner;
    joiner.connect(arcs, nullptr, nullptr, 0.1f, /*preferSameDirection=*/true);
    ASSERT_EQ(joiner.resultPaths.size(), 2u);
    EXPECT_TRUE(joiner.resultIds.empty());
    const double unitArea = kCorners * std::sin(2 * M_PI / kCorners) / 2;
    EXPECT_NEAR(std::abs(VexaMathHelper::area(joiner.resultPaths[0])), 100 * unitArea, 0.01);
    EXPECT_NEAR(std::abs(VexaMathHelper::area(joiner.resultPaths[1])), 400 * unitArea, 0.01);
}

TEST(ConnPathStripe, PrefersAFartherEndThatNeedsNoReversal) {
    const Paths stripes = {{{-9, 0}, {0, 0}}, {{0, 70}, {0.01f, 0}}, {{0, -0.05f}, {-9, -0.05f}}};
    const Ids ids = {{1, 2}, {3, 4}, {5}};
    ConnPathStripe joiner;
    joiner.connect({stripes[0], stripes[2]}, nullptr, &ids, 0.1f, /*preferSameDirection=*/true);
    EXPECT_EQ(joiner.resultPaths.size(), 1u);

    joiner.connect(stripes, nullptr, &ids, 0.1f, /*preferSameDirection=*/true);
    EXPECT_EQ(joiner.resultIds, (Ids{{5, -1, 1, 2}, {3, 4}}));

    joiner.connect(stripes, nullptr, &ids, 0.1f, /*preferSameDirection=*/false);
    ASSERT_EQ(joiner.resultIds.size(), 1u);
    EXPECT_EQ(joiner.resultIds[0], (std::vector<int>{5, -1, 1, 2, -1, 4, 3}));

    const Ids tooFew(2);
    EXPECT_THROW(joiner.connect(stripes, nullptr, &tooFew, 0.1f, true), std::out_of_range);
}

TEST(ConnPathStripe, EndsForAnyPointsAndAnyDistance) {
    const Paths stripes = {{{0, 0}, {NAN, 1}}, {}, {{-3e38f, 0}, {3e38f, 0}}, {{INFINITY, 0}}, {{5, 5}}};
    ConnPathStripe joiner;
    for (const float distance : {0.1f, 0.f, -1.f, NAN, INFINITY}) {
        joiner.connect(stripes, nullptr, nullptr, distance, /*preferSameDirection=*/true);
        EXPECT_EQ(joiner.resultPaths.size(), 4u) << distance;
    }
}

TEST(ConnPathStripe, DirectionFlagsPassOverSeparators) {
    std::vector<char> flags = {1, char(-1), 0, 0};
    EXPECT_TRUE(ConnPathStripe::checkReverse_(flags));
    ConnPathStripe::flipConsists_(flags);
    EXPECT_EQ(flags, (std::vector<char>{0, char(-1), 1, 1}));
    EXPECT_FALSE(ConnPathStripe::checkReverse_(flags));
}

}  // namespace
