#include <gmock/gmock.h>
#include <clipper.hpp>

#include <array>
#include <optional>
#include <random>

#include "geometry/polygon/rings_apart.h"
#include "geometry/vexa_math_helper.h"
#include "tests/kit/polygons.h"

namespace {

using kit::gridRectangle;
using kit::GridRing;
using kit::GridRings;

constexpr int kGap = 2;

TEST(RingsApart, TellsRingsThatComeNearOrCrossFromRingsThatLieApart) {
    const GridRing square = gridRectangle(0, 0, 10, 10);
    const struct {
        const char* what;
        GridRings rings;
        bool apart;
    } cases[] = {
        {"one square", {square}, true},
        {"a square with a hole, and one beside it",
         {square, gridRectangle(2, 2, 8, 8), gridRectangle(20, 0, 30, 5)},
         true},
        {"squares the gap apart", {square, gridRectangle(12, 0, 20, 10)}, true},
        {"squares nearer than the gap", {square, gridRectangle(11, 0, 20, 10)}, false},
        {"squares one above the other, a unit apart, reaching no height together",
         {square, gridRectangle(0, 11, 10, 20)},
         true},
        {"squares near only where neither reaches the other's heights", {square, gridRectangle(11, 11, 20, 20)}, true},
        {"squares on one side", {square, gridRectangle(10, 2, 20, 8)}, false},
        {"squares at one corner", {square, gridRectangle(10, 10, 20, 20)}, false},
        {"a corner on a side", {square, {{10, 5}, {20, 0}, {20, 10}}}, false},
        {"a hole that touches its ring", {square, {{0, 5}, {5, 2}, {5, 8}}}, false},
        {"crossing squares", {square, gridRectangle(5, 5, 15, 15)}, false},
        {"a ring through one corner twice", {{{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}}}, false},
        {"a spike back along a side", {{{0, 0}, {10, 0}, {5, 0}, {5, 5}}}, false},
        {"a corner twice in a row", {{{0, 0}, {10, 0}, {10, 0}, {10, 10}}}, false},
        {"a ring of two corners", {{{0, 0}, {10, 0}}}, false},
        {"corners in line", {{{0, 0}, {5, 0}, {10, 0}, {10, 10}}}, true},
        // The sides of the tip part by a half for each unit of height: they are the gap apart four units up.
        {"a tip with a corner elsewhere three above it",
         {{{0, 0}, {5, 20}, {-5, 20}}, gridRectangle(100, 3, 110, 30)},
         false},
        {"a tip with a corner elsewhere four above it",
         {{{0, 0}, {5, 20}, {-5, 20}}, gridRectangle(100, 4, 110, 30)},
         true},
    };
    for (const auto& [what, rings, apart] : cases) EXPECT_EQ(ringsLieApart(rings, kGap), apart) << what;
}

/// Every pair of edges, at the height of every corner: x on an edge at height y is `numerator / denominator`.
bool apartByEveryPair(const GridRings& rings) {
    struct Edge {
        PairInt ends[2];
        std::size_t ring, index;
    };
    std::vector<Edge> edges;
    std::vector<int> heights;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        if (rings[r].size() < 3) return false;
        for (std::size_t i = 0; i < rings[r].size(); ++i) {
            const PairInt a = rings[r][i], b = rings[r][(i + 1) % rings[r].size()];
            if (a == b) return false;
            edges.push_back({{a, b}, r, i});
            heights.push_back(a.y);
        }
    }
    // [from, to] of the edge at height y, over one denominator, if it reaches y.
    const auto at = [](const Edge& e, long long y) -> std::optional<std::array<long long, 3>> {
        const PairInt a = e.ends[0], b = e.ends[1];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) return std::nullopt;
        if (a.y == b.y) return std::array<long long, 3>{std::min(a.x, b.x), std::max(a.x, b.x), 1};
        const long long rise = b.y - a.y, x = 1LL * a.x * rise + 1LL * (b.x - a.x) * (y - a.y);
        return rise > 0 ? std::array{x, x, rise} : std::array{-x, -x, -rise};
    };
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            const Edge &e = edges[i], &f = edges[j];
            const std::size_t n = rings[e.ring].size();
            const bool fThenE = e.ring == f.ring && (f.index + 1) % n == e.index;
            const bool eThenF = e.ring == f.ring && (e.index + 1) % n == f.index;
            std::optional<int> sharedHeight;
            if (!fThenE && !eThenF) {
                if (VexaMathHelper::segInterSeg(e.ends, f.ends, /*bbox=*/true)) return false;
            } else {
                // Folding back: the far end of one lies on the other, past their shared corner.
                const Edge& first = eThenF ? e : f;
                const Edge& second = eThenF ? f : e;
                const PairInt back = first.ends[0] - first.ends[1], on = second.ends[1] - second.ends[0];
                const long long cross = 1LL * back.x * on.y - 1LL * back.y * on.x;
                if (cross == 0 && 1LL * back.x * on.x + 1LL * back.y * on.y > 0) return false;
                sharedHeight = first.ends[1].y;
            }
            for (const int y : heights) {
                const auto onE = at(e, y), onF = at(f, y);
                if (!onE || !onF || y == sharedHeight) continue;
                const auto [eFrom, eTo, eScale] = *onE;
                const auto [fFrom, fTo, fScale] = *onF;
                const long long gap = std::max(fFrom * eScale - eTo * fScale, eFrom * fScale - fTo * eScale);
                if (gap < kGap * eScale * fScale) return false;
            }
        }
    }
    return true;
}

TEST(RingsApart, AgreesWithComparingEveryPairOfEdgesAtEveryHeight) {
    std::mt19937 random(17);
    int apart = 0;
    for (int round = 0; round < 4000; ++round) {
        GridRings rings(1 + random() % 3);
        for (GridRing& ring : rings) {
            ring.resize(3 + random() % 4);
            const int x = static_cast<int>(random() % 40), y = static_cast<int>(random() % 40);
            for (PairInt& corner : ring)
                corner = {x + static_cast<int>(random() % 12), y + static_cast<int>(random() % 12)};
        }
        const bool expected = apartByEveryPair(rings);
        apart += expected;
        ASSERT_EQ(ringsLieApart(rings, kGap), expected) << "round " << round;
    }
    EXPECT_GT(apart, 200);  // the rounds try both answers
}

/// What the hollowing relies on: where rings lie the gap apart, their union has the same area whether or not it is
/// split where it touches itself. Nearer than that, the split may move points, and the area with them.
TEST(RingsApart, RingsThatLieApartUniteToTheSameAreaSplitOrNot) {
    std::mt19937 random(23);
    const auto areaOf = [](const ClipperLib::Paths& paths) {
        double area = 0;
        for (const ClipperLib::Path& path : paths) area += ClipperLib::Area(path);
        return area;
    };
    int apart = 0;
    for (int round = 0; round < 1500; ++round) {
        // A star with a star-shaped hole, and often one more beside it; the corners of each as many as a cavity's.
        GridRings rings;
        for (int star = 0; star < 1 + round % 2; ++star) {
            const PairInt centre{static_cast<int>(random() % 4000), static_cast<int>(random() % 200)};
            rings.push_back(kit::randomStar(random, 20 + static_cast<int>(random() % 300), centre, 900, 1000));
            rings.push_back(
                kit::reversedRing(kit::randomStar(random, 10 + static_cast<int>(random() % 200), centre, 700, 898)));
        }
        if (!ringsLieApart(rings, kGap)) continue;
        ++apart;
        ClipperLib::Paths paths;
        for (const GridRing& ring : rings) {
            ClipperLib::Path& path = paths.emplace_back();
            for (const PairInt& p : ring) path.emplace_back(p.x, p.y);
        }
        ClipperLib::Paths united, split;
        ClipperLib::Clipper clipper;
        clipper.AddPaths(paths, ClipperLib::ptSubject, /*closed=*/true);
        clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftPositive, ClipperLib::pftPositive);
        ClipperLib::SimplifyPolygons(paths, split, ClipperLib::pftPositive);
        ASSERT_EQ(areaOf(united), areaOf(split)) << "round " << round;
    }
    EXPECT_GT(apart, 50);
}

}  // namespace
