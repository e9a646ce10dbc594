#include <cmath>
#include <deque>
#include <optional>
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
constexpr double kSameGap = 1e-4;  // mm; gaps that differ by less are equally wide, whatever the rounding

double gap(const FVector2D& a, const FVector2D& b) { return std::sqrt(VexaMathHelper::sqDist(a, b)); }

/// A chain closes on itself only across a gap narrower than any to another chain. Where a wall is torn at every other
/// face, each piece is as long as the gaps beside it, and closing it would cut the section into slivers.
bool narrowerThanOwnGap(double toOtherChain, double ownGap) { return toOtherChain <= ownGap + kSameGap; }

/// Always makes the shortest of all possible moves: closing a chain on itself, or joining two.
///
/// Chains are numbered in list order, and a joined chain goes to the end. Each chain offers to close, and its best
/// join with an earlier chain. Earlier chains only ever leave, so a join is valid for as long as its partner lives.
/// A close waits while another chain has an end as near; ends only ever leave, so it waits for that chain to leave.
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
            if (move.earlier == move.later) {
                closeUnlessRivalled(move.later, contours);
            } else if (mChains[move.earlier].empty()) {
                offerBestJoin(move.later);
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
        mWaiting.emplace_back();
        const std::size_t later = mChains.size() - 1;
        offerClose(later);
        offerBestJoin(later);
    }

    Contour take(std::size_t chain) {
        for (std::size_t waiting : std::exchange(mWaiting[chain], {})) {
            if (!mChains[waiting].empty()) offerClose(waiting);
        }
        return std::exchange(mChains[chain], {});
    }

    void offerClose(std::size_t chain) {
        const Contour& c = mChains[chain];
        mOffers.push({VexaMathHelper::manhattanDistance(c.front(), c.back()), chain, chain, false});
    }

    void offerBestJoin(std::size_t later) {
        const Contour& b = mChains[later];
        std::optional<Move> best;
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const Contour& a = mChains[earlier];
            if (a.empty()) continue;
            const Move bThenA{VexaMathHelper::manhattanDistance(a.front(), b.back()), earlier, later, false};
            const Move aThenB{VexaMathHelper::manhattanDistance(a.back(), b.front()), earlier, later, true};
            best = std::min({best.value_or(bThenA), bThenA, aThenB});
        }
        if (best) mOffers.push(*best);
    }

    /// Another live chain with an end as near to `chain` as its own other end.
    std::optional<std::size_t> rivalOf(std::size_t chain) const {
        const Contour& c = mChains[chain];
        const double ownGap = gap(c.front(), c.back());
        for (std::size_t other = 0; other < mChains.size(); ++other) {
            const Contour& o = mChains[other];
            if (other == chain || o.empty()) continue;
            if (narrowerThanOwnGap(gap(c.back(), o.front()), ownGap) ||
                narrowerThanOwnGap(gap(o.back(), c.front()), ownGap)) {
                return other;
            }
        }
        return std::nullopt;
    }

    void closeUnlessRivalled(std::size_t chain, Contours& contours) {
        if (const auto rival = rivalOf(chain)) {
            mWaiting[*rival].push_back(chain);
            return;
        }
        close(take(chain), contours);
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

    Contours mChains;                                // one that has left the list is empty
    std::vector<std::vector<std::size_t>> mWaiting;  // for each chain, the chains whose close it holds up
    std::priority_queue<Move, std::vector<Move>, std::greater<>> mOffers;
};

void matchNearestEnd(SlicerOpenEndPnt& end, SlicerOpenEndPntTree& tree, double tolerance) {
    tree.search(BoundBox2D(end.point).offsetCpy(tolerance));
    auto best = static_cast<float>(tolerance * tolerance);
    const SlicerOpenEndPnt* ownOtherEnd = nullptr;
    for (const QuadTreeDataBase* item : tree.getSearched()) {
        const auto& other = *static_cast<const SlicerOpenEndPnt*>(item);
        if (other.end == end.end || !VexaMathHelper::isSamePnt(end.point, other.point, tolerance)) continue;
        if (other.chain == end.chain) {
            ownOtherEnd = &other;
            continue;
        }
        const auto squaredDistance = static_cast<float>(VexaMathHelper::sqDist(end.point, other.point));
        if (squaredDistance < best) {
            best = squaredDistance;
            end.match = other.id;
        }
    }
    if (ownOtherEnd == nullptr) return;
    const double ownGap = gap(end.point, ownOtherEnd->point);
    const bool rivalled = end.match != end.id;
    if (rivalled ? !narrowerThanOwnGap(std::sqrt(best), ownGap)
                 : static_cast<float>(VexaMathHelper::sqDist(end.point, ownOtherEnd->point)) < best) {
        end.match = ownOtherEnd->id;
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
