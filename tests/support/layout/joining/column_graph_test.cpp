#include "support/layout/joining/column_graph.h"

#include <gmock/gmock.h>

#include <numbers>
#include <random>

#include "geometry/triangulation/delaunay_triangulate.h"
#include "support/layout/joining/bracing_rules.h"
#include "support/structure/gen_min_span_tree.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ColumnGraph graphOf(std::vector<FVector2D> positions) {
    DelaunayTriangulate delaunay(200);
    return {delaunay, std::move(positions)};
}

std::vector<PairInt> treeOf(std::vector<FVector2D> positions) {
    GenMinSpanTree<float> spanTree;
    return graphOf(std::move(positions)).spanningPairs(spanTree);
}

TEST(ColumnGraph, OnlyCornersOfTrianglesHaveNeighbours) {
    EXPECT_THAT(treeOf({}), IsEmpty());
    EXPECT_THAT(treeOf({{0, 0}, {4, 0}}), IsEmpty());
    EXPECT_THAT(treeOf({{0, 0}, {4, 0}, {8, 0}, {12, 0}}), IsEmpty());
    EXPECT_THAT(graphOf({{0, 0}, {4, 0}}).sides(), ElementsAre(PairInt(0, 1)));
    // The last column shares its grid point with the first, and stands in for it.
    EXPECT_THAT(treeOf({{0, 0}, {4, 0}, {0, 5}, {0.001f, 0}}), ElementsAre(PairInt(1, 3), PairInt(2, 3)));
}

TEST(ColumnGraph, SpanningTreeIsAsShortAsOneOverAllPairs) {
    std::mt19937 random(3);
    std::vector<FVector2D> positions;
    positions.reserve(200);
    for (int i = 0; i < 200; ++i) positions.emplace_back(random() % 4000 / 64.0f, random() % 4000 / 64.0f);

    GenMinSpanTree<float> complete{200, {}};
    for (int a = 0; a < 200; ++a) {
        for (int b = 0; b < a; ++b) complete.addEdge(a, b, positions[a].distanceToPoint(positions[b]));
    }
    std::vector<PairInt> expected;
    complete.generate(expected);
    const auto length = [&](const std::vector<PairInt>& tree) {
        double sum = 0;
        for (const auto& [a, b] : tree) sum += positions[a].distanceToPoint(positions[b]);
        return sum;
    };
    EXPECT_NEAR(length(treeOf(positions)), length(expected), 1e-3);
}

TEST(ColumnGraph, SeriesAreLinesOfFourOrMoreLongestFirst) {
    EXPECT_THAT(graphOf({{0, 0}, {4, 0}, {8, 0}, {4, 30}}).findSeries(5), IsEmpty());
    EXPECT_THAT(graphOf({{0, 0}, {4, 0}, {8, 0}, {10, 3}, {4, 30}}).findSeries(5), IsEmpty()) << "too sharp a turn";
    EXPECT_THAT(graphOf({{0, 0}, {4, 0}, {8, 0}, {14, 0}, {4, 30}}).findSeries(5), IsEmpty()) << "too long a step";

    // The second row is found from its middle.
    const auto series =
        graphOf({{0, 0}, {4, 0}, {8, 0}, {12, 0}, {8, 30}, {12, 30}, {4, 30}, {16, 30}, {0, 30}}).findSeries(5);
    EXPECT_THAT(series, ElementsAre(ElementsAre(8, 6, 4, 5, 7), ElementsAre(0, 1, 2, 3)));
}

TEST(BracingRules, NoSecondBraceWithinTwentyDegrees) {
    for (const auto& [degrees, taken] : {std::pair{15, true}, {-15, true}, {25, false}, {180, false}}) {
        const double angle = degrees * std::numbers::pi / 180;
        const FVector2D partner(DVector2D(std::cos(angle), std::sin(angle)) * 5.0);
        for (const bool fromPartner : {false, true}) {
            std::vector<FVector2D> here{{1, 0}}, there;
            if (fromPartner) braceInFreeDirection(partner, there, {}, here, [] { return true; });
            if (!fromPartner) braceInFreeDirection({}, here, partner, there, [] { return true; });
            EXPECT_EQ(there.empty(), taken) << degrees;
            EXPECT_EQ(here.size(), taken ? 1u : 2u) << degrees;
        }
    }
}

TEST(BracingRules, HeightGroupsAreDecidedByTheirOpener) {
    const auto column = [](float low, float top) { return MainSupSort{0, top, low, AboutKind::OnModel, 0, false}; };
    // Too short; an opener; overlapping it; only touching it; overlapping only the last two.
    EXPECT_THAT(groupByHeight({column(5, 8), column(0, 10), column(9, 15), column(10, 16), column(14, 30)}),
                ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4)));
}

TEST(BracingRules, PartnersAreAddedWhileOneOfThePairHasFewerThanTwo) {
    BracePartners partners(5);
    EXPECT_TRUE(partners.admit(0, 1));
    EXPECT_FALSE(partners.admit(1, 0));
    EXPECT_TRUE(partners.admit(0, 2));
    EXPECT_TRUE(partners.admit(0, 3));
    EXPECT_FALSE(partners.admit(0, 3));
    EXPECT_TRUE(partners.admit(1, 2));
    EXPECT_TRUE(partners.admit(3, 4));
    EXPECT_FALSE(partners.admit(1, 3));
}

}  // namespace
