#include "geometry/polygon/ring_tracer.h"

#include <algorithm>
#include <numeric>

#include "foundation/diagnostics.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"

/// One run over the graph. The walk is a stack of distinct points; arriving at one of them closes a ring.
class RingTracer::Tracing {
public:
    Tracing(RingTracer& graph, std::span<const PairInt> points, Turn turn, std::vector<std::vector<PairInt>>& rings)
        : firstEdge_(graph.firstEdge_),
          edges_(graph.edges_),
          onWalk_(graph.onWalk_),
          starts_(graph.starts_),
          deferred_(graph.deferred_),
          walk_(graph.walk_),
          walkEdges_(graph.walkEdges_),
          points_(points),
          turn_(turn),
          rings_(rings) {}

    void run() {
        onWalk_.assign(firstEdge_.size(), false);
        starts_.resize(firstEdge_.size());
        std::iota(starts_.begin(), starts_.end(), 0);
        while (!starts_.empty() && !stuck_) {
            if (pass() || starts_.empty()) continue;
            // Nothing but forks is left.
            if (!cancelOppositeEdges()) walkFrom(starts_.front(), firstLive(starts_.front()));
        }
    }

private:
    struct Arrival {
        int target;
        int source;
        int edge;
    };

    /// The first edge from `edge` on, in its point's list, that has pieces left; -1 if there is none.
    int live(int edge) const {
        while (edge >= 0 && edges_[edge].count == 0) edge = edges_[edge].next;
        return edge;
    }
    int firstLive(int point) const { return live(firstEdge_[point]); }
    int nextLive(int edge) const { return live(edges_[edge].next); }

    int liveEdgeBetween(int from, int to) const {
        int edge = firstLive(from);
        while (edge >= 0 && edges_[edge].target != to) edge = nextLive(edge);
        return edge;
    }

    /// Walks from each start that has one way out, and leaves the starts that may still have edges.
    bool pass() {
        bool traced = false;
        deferred_.clear();
        for (const int point : starts_) {
            const int edge = firstLive(point);
            if (edge < 0) continue;
            if (nextLive(edge) < 0) {
                walkFrom(point, edge);
                traced = true;
            }
            if (firstLive(point) >= 0) deferred_.push_back(point);
        }
        starts_.swap(deferred_);
        return traced;
    }

    bool cancelOppositeEdges() {
        bool cancelled = false;
        for (const int point : starts_) {
            for (int edge = firstLive(point); edge >= 0; edge = nextLive(edge)) {
                const int opposite = liveEdgeBetween(edges_[edge].target, point);
                if (opposite < 0) continue;
                const int pairs = std::min(edges_[edge].count, edges_[opposite].count);
                edges_[edge].count -= pairs;
                edges_[opposite].count -= pairs;
                cancelled = true;
            }
        }
        return cancelled;
    }

    void walkFrom(int start, int edge) {
        walk_.assign(1, start);
        walkEdges_.clear();
        onWalk_[start] = true;
        while (edge >= 0) {
            const int target = edges_[edge].target;
            walkEdges_.push_back(edge);
            if (!onWalk_[target]) {
                onWalk_[target] = true;
                walk_.push_back(target);
            } else if (const size_t from = positionOnWalk(target); wouldBeCrossed(from)) {
                walk_.push_back(target);
                forgetWalkThrough(from);
            } else {
                closeRing(from);
                if (from == 0) break;
            }
            edge = chooseEdge();
        }
        stuck_ |= edge < 0;  // the graph is not balanced, and more passes might never end
        for (const int point : walk_) onWalk_[point] = false;
    }

    size_t positionOnWalk(int point) const {
        size_t position = walk_.size() - 1;
        while (walk_[position] != point) --position;
        return position;
    }

    /// Whether other edges pass through the loop from position `from` to the end of the walk. Left-most turns leave no
    /// way out on the loop's left, except at the point where it closes. What goes out there and does not come back
    /// there has to cross the loop elsewhere; that takes three or more edges through one point.
    bool wouldBeCrossed(size_t from) {
        if (turn_ != Turn::Leftmost || walk_.size() - from < 3) return false;
        const int point = walk_[from];
        const PairInt &here = points_[point], &ahead = points_[walk_[from + 1]], &behind = points_[walk_.back()];
        const auto onTheLeft = [&](int other) {
            const bool pastAhead = turnSign(here, ahead, points_[other]) > 0;
            const bool beforeBehind = turnSign(here, points_[other], behind) > 0;
            return turnSign(here, ahead, behind) > 0 ? pastAhead && beforeBehind : pastAhead || beforeBehind;
        };

        int surplus = 0;
        for (int edge = firstLive(point); edge >= 0; edge = nextLive(edge)) {
            if (onTheLeft(edges_[edge].target)) surplus += edges_[edge].count;
        }
        if (surplus == 0) return false;
        for (const Arrival& arrival : arrivalsAt(point)) {
            if (onTheLeft(arrival.source)) surplus -= edges_[arrival.edge].count;
        }
        return surplus > 0;
    }

    std::span<const Arrival> arrivalsAt(int point) {
        if (arrivals_.empty()) {  // seldom needed
            for (int source = 0; source < static_cast<int>(firstEdge_.size()); ++source) {
                for (int edge = firstLive(source); edge >= 0; edge = nextLive(edge)) {
                    arrivals_.push_back({edges_[edge].target, source, edge});
                }
            }
            std::ranges::sort(arrivals_, {}, &Arrival::target);
        }
        return std::ranges::equal_range(arrivals_, point, {}, &Arrival::target);
    }

    /// Lets the walk begin after `position`, so that it can pass that point again. Turning left-most all the way, it
    /// ends up going round a face, which nothing crosses.
    void forgetWalkThrough(size_t position) {
        for (size_t k = 0; k < position; ++k) onWalk_[walk_[k]] = false;
        const auto through = static_cast<std::ptrdiff_t>(position) + 1;
        walk_.erase(walk_.begin(), walk_.begin() + through);
        walkEdges_.erase(walkEdges_.begin(), walkEdges_.begin() + through);
    }

    /// The ring runs from the point after position `from` round to that position, where the walk then stands.
    void closeRing(size_t from) {
        if (walk_.size() < 2) report("ERROR LEFT 2", "ERROR2 LEFT 2");
        std::vector<PairInt>& ring = rings_.emplace_back(walk_.size() - from);
        for (size_t k = 0; k < ring.size(); ++k) {
            PathBoolOpConnPnt& edge = edges_[walkEdges_[from + k]];
            --edge.count;
            ring[k] = points_[edge.target];
            onWalk_[edge.target] = edge.target == walk_[from];
        }
        walkEdges_.resize(from);
        walk_.resize(from + 1);
    }

    int chooseEdge() const {
        const int point = walk_.back();
        const int first = firstLive(point);
        if (first < 0) report("ERROR LEFT 0", "ERROR2 LEFT 0");
        if (first < 0 || nextLive(first) < 0) return first;

        const int previous = walk_[walk_.size() - 2];
        const int back = liveEdgeBetween(point, previous);
        if (back >= 0 && turn_ == Turn::Leftmost) return back;
        const int chosen = sharpestTurn(point, points_[point] - points_[previous], back);
        if (chosen < 0) report("ERROR LEFT 1", "ERROR2 LEFT 1");
        return chosen;
    }

    /// The live edge of `point` that turns furthest to the preferred side from `heading`.
    int sharpestTurn(int point, const PairInt& heading, int excluded) const {
        const int side = turn_ == Turn::Leftmost ? 1 : -1;
        int best = -1;
        PairInt bestDirection;
        bool bestIsPreferred = false;
        for (int edge = firstLive(point); edge >= 0; edge = nextLive(edge)) {
            const PairInt direction = points_[edges_[edge].target] - points_[point];
            const bool preferred = side * VexaMathHelper::crossProduct(heading, direction) > 0;
            if (edge == excluded || (bestIsPreferred && !preferred)) continue;
            if (best >= 0 && preferred == bestIsPreferred) {
                const int64_t further = side * VexaMathHelper::crossProduct(bestDirection, direction);
                if (further == 0 && preferred) report("pbo warn 0", "pbo2 warn 0");
                if (further == 0 && !preferred) report("pbo warn 1", "pbo2 warn 1");
                if (further < 0 || (further == 0 && direction.manLen() >= bestDirection.manLen())) continue;
            }
            best = edge;
            bestDirection = direction;
            bestIsPreferred = preferred;
        }
        return best;
    }

    void report(const char* leftmostText, const char* rightmostText, int line = __builtin_LINE()) const {
        if (turn_ == Turn::Leftmost) {
            reportError(leftmostText, "collectPathsCommon", line);
        } else {
            printLine(rightmostText);
        }
    }

    const std::vector<int>& firstEdge_;
    std::vector<PathBoolOpConnPnt>& edges_;
    std::vector<unsigned char>& onWalk_;
    std::vector<int>&starts_, &deferred_, &walk_, &walkEdges_;
    const std::span<const PairInt> points_;
    const Turn turn_;
    std::vector<std::vector<PairInt>>& rings_;
    std::vector<Arrival> arrivals_;
    bool stuck_ = false;
};

void RingTracer::clear() {
    firstEdge_.clear();
    counted_.clear();
}

void RingTracer::addEdge(int from, int to) {
    while (static_cast<int>(firstEdge_.size()) <= std::max(from, to)) firstEdge_.push_back(-1);
    for (int edge = firstEdge_[from]; edge >= 0; edge = counted_[edge].next) {
        if (counted_[edge].target != to) continue;
        ++counted_[edge].count;
        return;
    }
    counted_.push_back({to, 1, firstEdge_[from]});
    firstEdge_[from] = static_cast<int>(counted_.size()) - 1;
}

void RingTracer::trace(std::span<const PairInt> points, Turn turn, std::vector<std::vector<PairInt>>& rings) {
    edges_ = counted_;
    Tracing(*this, points, turn, rings).run();
}
