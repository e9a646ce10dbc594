#include <gmock/gmock.h>

#include <array>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "geometry/spatial/quad_tree.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"
#include "tests/kit/polygons.h"

namespace {

using namespace kit;

GridRing randomPoints(std::mt19937& random, int count, int side) {
    GridRing points(count);
    for (PairInt& p : points) p = {int(random() % side) - side / 2, int(random() % side) - side / 2};
    return points;
}

GridRing pairsOf(const GridRing& ring) {
    GridRing pairs;
    for (size_t k = 0; k < ring.size(); ++k) pairs.insert(pairs.end(), {ring[k], ring[(k + 1) % ring.size()]});
    return pairs;
}

/// The pieces must meet only at their ends, and join up into closed paths.
void expectNoded(const GridRing& pieces) {
    std::map<uint64_t, int> surplus;
    for (size_t i = 0; i < pieces.size(); i += 2) {
        const PairInt &a = pieces[i], &b = pieces[i + 1];
        ++surplus[VexaMathHelper::pntKey(a)];
        --surplus[VexaMathHelper::pntKey(b)];
        for (size_t j = 0; j < pieces.size(); j += 2) {
            const PairInt &c = pieces[j], &d = pieces[j + 1];
            const bool cross = turnSign(a, b, c) * turnSign(a, b, d) < 0 && turnSign(c, d, a) * turnSign(c, d, b) < 0;
            if (cross || liesStrictlyInside(c, a, b)) FAIL() << "pieces " << i / 2 << " and " << j / 2;
        }
    }
    for (const auto& [point, count] : surplus) ASSERT_EQ(count, 0);
}

TEST(Noding, AllThreeEntriesUntangleRandomRings) {
    Triangulate triangulator(1, false);
    for (int seed = 0; seed < 150; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const GridRing ring = randomPoints(random, 3 + seed % 16, seed % 2 ? 7 : 300);
        triangulator.clear();
        triangulator.preprocessPaths(GridRings{ring}, /*rebuild=*/true);
        expectNoded(triangulator.nodedSegments);
        triangulator.clear();
        triangulator.preprocessPathSegs(pairsOf(ring), /*rebuild=*/true, /*useBox=*/false, 0, 0, 0, 0);
        expectNoded(triangulator.nodedSegments);
        triangulator.clear();
        triangulator.preprocessPathSegs_simple(pairsOf(ring));
        expectNoded(triangulator.nodedSegments);
    }
}

TEST(Noding, EdgesThatNearlyCoincideAreNotCutToShreds) {
    const GridRing pairs = {{2, 1}, {2999, 6}, {2, 1}, {3000, 4}, {1, 1}, {2999, 4}};
    Triangulate triangulator(1, false);
    triangulator.preprocessPathSegs(pairs, /*rebuild=*/true, /*useBox=*/false, 0, 0, 0, 0);
    EXPECT_LT(triangulator.nodedSegments.size() / 2, 200u);
    triangulator.clear();
    triangulator.preprocessPathSegs_simple(pairs);
    EXPECT_LT(triangulator.nodedSegments.size() / 2, 1000u);
}

TEST(Noding, UncutSegmentsComeFirstAndPiecesKeepTheirDirection) {
    Triangulate triangulator(1, false);
    triangulator.preprocessPathSegs({{0, 0}, {10, 10}, {0, 10}, {10, 0}, {3, 3}, {3, 3}, {20, 0}, {30, 0}}, true, false,
                                    0, 0, 0, 0);
    EXPECT_EQ(triangulator.nodedSegments,
              (GridRing{{20, 0}, {30, 0}, {0, 0}, {5, 5}, {5, 5}, {10, 10}, {0, 10}, {5, 5}, {5, 5}, {10, 0}}));
}

/// The noding at its plainest: every segment and point in a quadtree of depth 7, each candidate taken in the order that
/// the tree reports it, every list processed in full.
class PlainNoding {
public:
    explicit PlainNoding(const GridBox& extent)
        : points_(extent.minX - 10, extent.maxX + 10, extent.minY - 10, extent.maxY + 10, 7),
          segments_(extent.minX - 10, extent.maxX + 10, extent.minY - 10, extent.maxY + 10, 7) {}
    ~PlainNoding() {
        points_.clearDataVector();
        segments_.clearDataVector();
    }
    PlainNoding(const PlainNoding&) = delete;
    PlainNoding& operator=(const PlainNoding&) = delete;

    /// Where the noding is to carry labels of directed edges, by the indices of their ends, over to the pieces.
    struct Repair {
        GridRing points;
        Triangulate::RepairIndex index;
        Triangulate::RepairLabels labels;
    };
    Repair* repair = nullptr;

    GridRing ofRings(const GridRings& rings) {
        for (const GridRing& ring : rings) {
            for (size_t k = 0; k < ring.size(); ++k) {
                const PairInt& next = ring[(k + 1) % ring.size()];
                if (ring[k] == next) continue;
                addPoint(ring[k]);
                addSegment(lists_[0], ring[k], next);
            }
        }
        return noded();
    }

    GridRing ofPairs(const GridRing& pairs) {
        std::set<uint64_t> keys;
        for (size_t k = 0; k + 1 < pairs.size(); k += 2) {
            if (pairs[k] == pairs[k + 1]) continue;
            for (const PairInt& p : {pairs[k], pairs[k + 1]}) {
                if (keys.insert(VexaMathHelper::pntKey(p)).second) addPoint(p);
            }
            addSegment(lists_[0], pairs[k], pairs[k + 1]);
        }
        return noded();
    }

private:
    struct Point : QuadTreeIntDataBase {
        PairInt p;
    };
    struct Segment : QuadTreeIntDataBase {
        PairInt a, b;
        bool deleted = false;
    };

    static bool strictlyInside(const PairInt& p, const PairInt& a, const PairInt& b) {
        return p != a && p != b && VexaMathHelper::boxOverlap(p, a, b, false) &&
               VexaMathHelper::crossProduct(p - a, p - b) == 0 && VexaMathHelper::dotProduct(p - a, p - b) < 0;
    }
    static GridBox boxOf(const Segment& s) { return GridBox::spanning(s.a, s.b); }

    void addPoint(const PairInt& p) {
        auto& point = *allPoints_.emplace_back(std::make_unique<Point>());
        point.p = p;
        points_.insert(&point, p.x, p.x, p.y, p.y);
    }
    void addSegment(std::vector<int>& list, const PairInt& a, const PairInt& b) {
        list.push_back(static_cast<int>(allSegments_.size()));
        auto& segment = *allSegments_.emplace_back(std::make_unique<Segment>());
        segment.a = a;
        segment.b = b;
        const GridBox box = boxOf(segment);
        segments_.insert(&segment, box.minX, box.maxX, box.minY, box.maxY);
    }
    std::vector<int>& next() { return lists_[1 - current_]; }

    uint64_t repairKey(const PairInt& from, const PairInt& to) const {
        return VexaMathHelper::edgeKey2(repair->index.at(VexaMathHelper::pntKey(from)),
                                        repair->index.at(VexaMathHelper::pntKey(to)));
    }
    void passLabels(const PairInt& a, const PairInt& b, const PairInt& pieceA, const PairInt& pieceB) {
        const uint64_t whole = repairKey(a, b), piece = repairKey(pieceA, pieceB);
        if (!repair->labels.contains(whole)) return;
        const std::vector<int> labels = repair->labels[whole];
        repair->labels[piece].insert(repair->labels[piece].end(), labels.begin(), labels.end());
    }
    void splitLabels(const PairInt& a, const PairInt& m, const PairInt& b) {
        if (!repair) return;
        if ((m - a).manLen() <= (b - m).manLen()) {
            passLabels(a, b, m, b);
        } else {
            passLabels(a, b, a, m);
        }
    }

    void pointsOn(Segment& s) {
        const GridBox box = boxOf(s);
        points_.search(box.minX, box.maxX, box.minY, box.maxY);
        GridRing stops;
        for (const QuadTreeIntDataBase* found : points_.getSearched()) {
            const PairInt& p = static_cast<const Point*>(found)->p;
            if (strictlyInside(p, s.a, s.b)) stops.push_back(p);
        }
        if (stops.empty()) return;
        s.deleted = true;
        std::ranges::sort(stops, {}, [&](const PairInt& p) { return (p - s.a).manLen(); });
        std::pair longest(s.a, s.a);
        PairInt from = s.a;
        for (const PairInt& p : stops) {
            if (p == from) continue;
            addSegment(next(), from, p);
            if ((p - from).manLen() > (longest.second - longest.first).manLen()) longest = {from, p};
            from = p;
        }
        addSegment(next(), from, s.b);
        if ((s.b - from).manLen() > (longest.second - longest.first).manLen()) longest = {from, s.b};
        if (repair && stops.size() == 1) splitLabels(s.a, stops.front(), s.b);
        if (repair && stops.size() > 1) passLabels(s.a, s.b, longest.first, longest.second);
    }

    void crossingOf(int index) {
        const Segment s = *allSegments_[index];
        const GridBox box = boxOf(s);
        segments_.search(box.minX, box.maxX, box.minY, box.maxY);
        for (QuadTreeIntDataBase* found : segments_.getSearched()) {
            auto& t = *static_cast<Segment*>(found);
            if (t.deleted || t.a == s.a || t.a == s.b || t.b == s.a || t.b == s.b || !boxOf(t).overlaps(box)) continue;
            const PairInt first[] = {s.a, s.b}, second[] = {t.a, t.b};
            PairInt x;
            if (!VexaMathHelper::segInterSeg(first, second, x, false)) continue;
            allSegments_[index]->deleted = t.deleted = true;
            const Segment tCopy = t;
            if (repair && repair->index.try_emplace(VexaMathHelper::pntKey(x), int(repair->points.size())).second)
                repair->points.push_back(x);
            for (const auto& [from, to] : {std::pair(s.a, x), {x, s.b}, {tCopy.a, x}, {x, tCopy.b}}) {
                if (from == to) continue;
                addSegment(next(), from, to);
                pointsOn(*allSegments_.back());
            }
            if (x != s.a && x != s.b) splitLabels(s.a, x, s.b);
            if (x != tCopy.a && x != tCopy.b) splitLabels(tCopy.a, x, tCopy.b);
            if (x == s.a || x == s.b || x == tCopy.a || x == tCopy.b) return;
            segments_.search(x.x, x.x, x.y, x.y);
            const std::vector<QuadTreeIntDataBase*> onX = segments_.getSearched();
            for (QuadTreeIntDataBase* item : onX) {
                auto& u = *static_cast<Segment*>(item);
                if (u.deleted || !strictlyInside(x, u.a, u.b)) continue;
                u.deleted = true;
                const Segment uCopy = u;
                addSegment(next(), uCopy.a, x);
                addSegment(next(), x, uCopy.b);
                splitLabels(uCopy.a, x, uCopy.b);
            }
            addPoint(x);
            return;
        }
    }

    GridRing noded() {
        for (const int index : lists_[current_]) pointsOn(*allSegments_[index]);
        while (!lists_[current_].empty()) {
            for (const int index : lists_[current_]) {
                if (!allSegments_[index]->deleted) crossingOf(index);
            }
            lists_[current_].clear();
            current_ = 1 - current_;
        }
        GridRing result;
        for (const auto& s : allSegments_) {
            if (!s->deleted && s->a != s->b) result.insert(result.end(), {s->a, s->b});
        }
        return result;
    }

    QuadTreeIntBase points_, segments_;
    std::vector<std::unique_ptr<Point>> allPoints_;
    std::vector<std::unique_ptr<Segment>> allSegments_;
    std::array<std::vector<int>, 2> lists_;
    int current_ = 0;
};

TEST(Noding, EqualsThePlainNodingPieceForPiece) {
    Triangulate triangulator(1, false);
    for (int seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const int side = seed % 3 == 0 ? 5 : seed % 3 == 1 ? 40 : 100'000;
        GridRings rings;
        for (int ring = 0; ring <= seed % 3; ++ring)
            rings.push_back(randomPoints(random, 3 + static_cast<int>(random() % 14), side));
        GridRing pairs;
        for (const GridRing& ring : rings) std::ranges::copy(pairsOf(ring), std::back_inserter(pairs));
        GridBox extent;
        for (const GridRing& ring : rings) extent.takeIn(ring);

        triangulator.clear();
        triangulator.preprocessPaths(rings, /*rebuild=*/true);
        ASSERT_EQ(triangulator.nodedSegments, PlainNoding(extent).ofRings(rings));
        triangulator.clear();
        triangulator.preprocessPathSegs(pairs, /*rebuild=*/true, /*useBox=*/false, 0, 0, 0, 0);
        ASSERT_EQ(triangulator.nodedSegments, PlainNoding(extent).ofPairs(pairs));
    }
}

/// The simple variant at its plainest. A pair that has shrunk to one point takes part in no crossing.
GridRing plainSimpleNoding(GridRing pairs) {
    GridRing points;
    for (size_t k = 0; k < pairs.size(); k += 2) points.push_back(pairs[k]);
    const auto inside = [&](const PairInt& a, const PairInt& b) {
        GridRing found;
        for (const PairInt& p : points) {
            if (p != a && p != b && VexaMathHelper::boxOverlap(p, a, b, false) &&
                VexaMathHelper::crossProduct(p - a, p - b) == 0 && VexaMathHelper::dotProduct(p - a, p - b) < 0)
                found.push_back(p);
        }
        std::ranges::sort(found, {}, [&](const PairInt& p) { return (p - a).manLen(); });
        return found;
    };
    // Cuts the pair at k back to its first inside point, and appends the rest.
    const auto split = [&](size_t k) {
        const GridRing stops = inside(pairs[k], pairs[k + 1]);
        if (stops.empty()) return;
        const PairInt end = pairs[k + 1];
        pairs[k + 1] = stops.front();
        PairInt from = stops.front();
        for (const PairInt& p : stops) {
            if (p == from) continue;
            pairs.insert(pairs.end(), {from, p});
            from = p;
        }
        pairs.insert(pairs.end(), {from, end});
    };
    for (bool changed = true; changed;) {
        for (size_t k = 0; k + 1 < pairs.size(); k += 2) split(k);
        changed = false;
        for (size_t k = 0; k + 1 < pairs.size(); k += 2) {
            for (size_t j = k + 2; j + 1 < pairs.size(); j += 2) {
                const PairInt s[] = {pairs[k], pairs[k + 1]}, t[] = {pairs[j], pairs[j + 1]};
                if (s[0] == s[1] || t[0] == t[1] ||
                    !GridBox::spanning(s[0], s[1]).overlaps(GridBox::spanning(t[0], t[1])))
                    continue;
                if (s[0] == t[0] || s[0] == t[1] || s[1] == t[0] || s[1] == t[1]) continue;
                PairInt x;
                if (!VexaMathHelper::segInterSeg(s, t, x, false)) continue;
                for (const size_t cut : {j, k}) {
                    pairs.insert(pairs.end(), {x, pairs[cut + 1]});
                    split(pairs.size() - 2);
                    pairs[cut + 1] = x;
                    split(cut);
                }
                points.push_back(x);
                changed = true;
                j = k;
            }
        }
    }
    return pairs;
}

TEST(Noding, TheSimpleVariantEqualsItsPlainForm) {
    Triangulate triangulator(1, false);
    for (int seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const int side = seed % 3 == 0 ? 5 : seed % 3 == 1 ? 40 : 100'000;
        GridRing pairs;
        for (int ring = 0; ring <= seed % 3; ++ring)
            std::ranges::copy(pairsOf(randomPoints(random, 3 + static_cast<int>(random() % 8), side)),
                              std::back_inserter(pairs));
        triangulator.clear();
        triangulator.preprocessPathSegs_simple(pairs);
        ASSERT_EQ(triangulator.nodedSegments, plainSimpleNoding(pairs));
    }
}

TEST(Noding, HandsTheLabelsOfAnEdgeToItsLongestPiece) {
    Triangulate triangulator(1, false);
    int piecesLabelled = 0;  // rounds in which some labels went to pieces
    for (int seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const int side = seed % 2 ? 5 : 60;
        GridRings rings;
        for (int ring = 0; ring <= seed % 3; ++ring)
            rings.push_back(randomPoints(random, 3 + static_cast<int>(random() % 10), side));
        PlainNoding::Repair expected;
        GridBox extent;
        for (const GridRing& ring : rings) {
            extent.takeIn(ring);
            for (const PairInt& p : ring) {
                if (expected.index.try_emplace(VexaMathHelper::pntKey(p), int(expected.points.size())).second)
                    expected.points.push_back(p);
            }
        }
        for (int label = 0; label < 12; ++label) {
            const GridRing& ring = rings[random() % rings.size()];
            const size_t k = random() % ring.size();
            const int from = expected.index.at(VexaMathHelper::pntKey(ring[k]));
            const int to = expected.index.at(VexaMathHelper::pntKey(ring[(k + 1) % ring.size()]));
            expected.labels[VexaMathHelper::edgeKey2(from, to)].push_back(label);
        }
        PlainNoding::Repair actual = expected;
        const size_t labelledBefore = expected.labels.size();

        PlainNoding plain(extent);
        plain.repair = &expected;
        const GridRing pieces = plain.ofRings(rings);
        triangulator.clear();
        triangulator.preprocessPaths_modelAutoRepair(rings, actual.points, actual.index, actual.labels,
                                                     /*rebuild=*/true);
        ASSERT_EQ(triangulator.nodedSegments, pieces);
        ASSERT_EQ(actual.points, expected.points);
        ASSERT_EQ(actual.index, expected.index);
        ASSERT_EQ(actual.labels, expected.labels);
        piecesLabelled += expected.labels.size() > labelledBefore;
    }
    EXPECT_GT(piecesLabelled, 50);
}

TEST(Noding, FindsEachPointOnASegmentOnceForEachEntry) {
    // Twenty points on cells of one unit: a table in which cells of the segment's box share buckets.
    TriangulatePathPntTree points;
    GridRing expected;
    for (int i = 1; i < 9; ++i) {
        points.insert({i, i});
        expected.emplace_back(i, i);
    }
    points.insert({4, 4});
    expected.emplace_back(4, 4);
    for (int i = 0; i < 11; ++i) points.insert({i, 50});

    GridRing found;
    points.findInside({0, 0}, {9, 9}, /*cellShift=*/0, found);
    EXPECT_EQ(found, expected);
}

TEST(Noding, RanksCandidatesAsAQuadTreeReportsThem) {
    struct Item : QuadTreeIntDataBase {
        GridBox box;
        int number = 0;
    };
    std::mt19937 random(1);
    for (const int side : {20, 1001}) {
        const GridBox root{-side, side, -side, side + 7}, query{-side / 3, side / 2, -side / 2, side / 4};
        QuadTreeIntBase tree(root.minX, root.maxX, root.minY, root.maxY, 7);
        for (int number = 0; number < 100; ++number) {
            auto* item = new Item;
            item->box = GridBox::around(randomPoints(random, 2, 2 * side));
            item->number = number;
            tree.insert(item, item->box.minX, item->box.maxX, item->box.minY, item->box.maxY);
        }
        tree.search(query.minX, query.maxX, query.minY, query.maxY);
        std::vector<std::pair<uint32_t, int>> ranks;
        for (const QuadTreeIntDataBase* found : tree.getSearched()) {
            const Item& item = *static_cast<const Item*>(found);
            if (item.box.overlaps(query))
                ranks.emplace_back(firstQuadTreeLeaf(root, 7, item.box.sharedWith(query)), item.number);
        }
        EXPECT_GT(ranks.size(), 20u);
        EXPECT_TRUE(std::ranges::is_sorted(ranks));
    }
}

}  // namespace
