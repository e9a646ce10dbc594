#include <deque>
#include <queue>

#include "geometry/vexa_math_helper.h"
#include "slicing/contour/cut_tracing.h"
#include "slicing/contour/open_end_tree.h"
#include "slicing/contour/slice_one_layer.h"

namespace {

using Contour = SliceOneLayer::Contour;
using Contours = SliceOneLayer::Contours;
using OpenPaths = SliceOneLayer::OpenPaths;

constexpr double kPassTolerances[] = {0.2, 1.0, 3.0, 8.0, 20.0};  // mm
constexpr std::size_t kFewChains = 100;                           // left to the greedy stage at once

/// Always makes the shortest of all possible moves: closing a chain on itself, or joining two.
///
/// Chains are numbered in list order, and a joined chain goes to the end. Each chain offers its best move with itself
/// or an earlier chain. Earlier chains only ever leave, so an offer is valid for as long as its partner lives.
class GreedyJoiner {
public:
    explicit GreedyJoiner(OpenPaths& open) {
        for (Contour& chain : open) add(std::move(chain));
        open.clear();
    }

    void closeAll(Contours& contours) {
        while (!mOffers.empty()) {
            const Move move = mOffers.top();
            mOffers.pop();
            if (mChains[move.later].empty()) continue;
            if (mChains[move.earlier].empty()) {
                offerBestMove(move.later);
            } else if (move.earlier == move.later) {
                close(take(move.later), contours);
            } else {
                join(move);
            }
        }
    }

private:
    /// The order of the fields is the order of preference.
    struct Move {
        double distance;
        std::size_t earlier;
        std::size_t later;
        bool earlierLeads;

        auto operator<=>(const Move&) const = default;
    };

    void add(Contour chain) {
        if (chain.empty()) return;
        mChains.push_back(std::move(chain));
        offerBestMove(mChains.size() - 1);
    }

    Contour take(std::size_t chain) { return std::exchange(mChains[chain], {}); }

    void offerBestMove(std::size_t later) {
        const Contour& b = mChains[later];
        Move best{VexaMathHelper::manhattanDistance(b.front(), b.back()), later, later, false};
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const Contour& a = mChains[earlier];
            if (a.empty()) continue;
            best = std::min({best, Move{VexaMathHelper::manhattanDistance(a.front(), b.back()), earlier, later, false},
                             Move{VexaMathHelper::manhattanDistance(a.back(), b.front()), earlier, later, true}});
        }
        mOffers.push(best);
    }

    void join(const Move& move) {
        Contour head = take(move.earlierLeads ? move.earlier : move.later);
        const Contour tail = take(move.earlierLeads ? move.later : move.earlier);
        head.insert(head.end(), tail.begin(), tail.end());
        add(std::move(head));
    }

    static void close(Contour chain, Contours& contours) {
        if (chain.size() == 2) return;
        chain.push_back(chain.front());
        contours.push_back(std::move(chain));
    }

    Contours mChains;  // one that has left the list is empty
    std::priority_queue<Move, std::vector<Move>, std::greater<>> mOffers;
};

void matchNearestEnd(SlicerOpenEndPnt& end, SlicerOpenEndPntTree& tree, double tolerance) {
    tree.search(BoundBox2D(end.point).offsetCpy(tolerance));
    auto best = static_cast<float>(tolerance * tolerance);
    for (const QuadTreeDataBase* item : tree.getSearched()) {
        const auto& other = *static_cast<const SlicerOpenEndPnt*>(item);
        if (other.end == end.end || !VexaMathHelper::isSamePnt(end.point, other.point, tolerance)) continue;
        const auto squaredDistance = static_cast<float>(VexaMathHelper::sqDist(end.point, other.point));
        if (squaredDistance < best) {
            best = squaredDistance;
            end.match = other.id;
        }
    }
}

/// Chains in a row whose ends name each other.
struct ChainGroup {
    std::deque<int> chains;
    bool closed = false;
};

ChainGroup groupAround(int seed, const std::vector<SlicerOpenEndPnt>& ends) {
    constexpr int kNone = -1;
    const auto chainJoinedAt = [&](int id) {
        const int match = ends[id].match;
        return match != id && ends[match].match == id ? match / 2 : kNone;
    };

    ChainGroup group{{seed}};
    for (int chain = chainJoinedAt(2 * seed); chain != kNone; chain = chainJoinedAt(2 * chain)) {
        group.closed = chain == seed;
        if (group.closed) return group;
        group.chains.push_front(chain);
    }
    for (int chain = chainJoinedAt(2 * seed + 1); chain != kNone; chain = chainJoinedAt(2 * chain + 1)) {
        group.chains.push_back(chain);
    }
    return group;
}

}  // namespace

void closeByNearestEnds(OpenPaths& open, Contours& contours) { GreedyJoiner(open).closeAll(contours); }

void closeOpenChains(OpenPaths& open, const BoundBox2D& box, Contours& contours) {
    for (double tolerance : kPassTolerances) {
        if (open.size() <= kFewChains) break;
        joinEndsWithin(open, box, tolerance, contours);
    }
    closeByNearestEnds(open, contours);
}

void joinEndsWithin(OpenPaths& open, const BoundBox2D& box, double tolerance, Contours& contours) {
    std::vector<SlicerOpenEndPnt> ends(2 * open.size());
    SlicerOpenEndPntTree tree(box);
    int id = 0;
    for (const Contour& chain : open) {
        for (int end : {0, 1}) {
            SlicerOpenEndPnt& item = ends[id];
            item.point = end == 0 ? chain.front() : chain.back();
            item.end = end;
            item.id = item.match = id++;
            item.chain = &chain;
            tree.insert(&item, BoundBox2D(item.point));
        }
    }
    for (SlicerOpenEndPnt& end : ends) matchNearestEnd(end, tree, tolerance);

    OpenPaths stillOpen;
    std::vector<bool> grouped(open.size());
    for (int seed = 0; seed < std::ssize(open); ++seed) {
        if (grouped[seed]) continue;
        const ChainGroup group = groupAround(seed, ends);
        Contour& joined = group.closed ? contours.emplace_back() : stillOpen.emplace_back();
        for (int member : group.chains) {
            grouped[member] = true;
            const Contour& chain = *ends[2 * member].chain;
            joined.insert(joined.end(), chain.begin(), chain.end());
        }
    }

    open = std::move(stillOpen);
}

void SliceOneLayer::processOpenPaths_(OpenPaths& open, const BoundBox2D& box, Contours& contours) {
    closeOpenChains(open, box, contours);
}

void SliceOneLayer::processOpenPathsByQuadTree_(OpenPaths& open, const BoundBox2D& box, double tolerance,
                                                Contours& contours) {
    joinEndsWithin(open, box, tolerance, contours);
}
