#include "geometry/polygon/ring_tracer.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "foundation/diagnostics.h"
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
            if (!pass() && !starts_.empty() && !cancelOppositeEdges()) walkFromLowestFork();
        }
    }

private:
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
            const bool fork = nextLive(edge) >= 0;
            if (fork || edges_[edge].count > 1) deferred_.push_back(point);
            if (fork) continue;
            walkFrom(point, edge);
            traced = true;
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

    /// With nothing but forks left, the walk enters at the lowest one as if it came from below.
    void walkFromLowestFork() {
        const int point = std::ranges::min(starts_, {}, [&](int p) { return std::tuple(points_[p].y, points_[p].x); });
        walkFrom(point, sharpestTurn(point, PairInt(0, 1), /*excluded=*/-1));
    }

    void walkFrom(int start, int edge) {
        walk_.assign(1, start);
        walkEdges_.clear();
        onWalk_[start] = true;
        while (edge >= 0) {
            const int target = edges_[edge].target;
            walkEdges_.push_back(edge);
            if (onWalk_[target]) {
                closeRingAt(target);
                if (target == start) break;
            } else {
                onWalk_[target] = true;
                walk_.push_back(target);
            }
            edge = chooseEdge();
        }
        stuck_ |= edge < 0;  // the graph is not balanced, and more passes might never end
        for (const int point : walk_) onWalk_[point] = false;
    }

    void closeRingAt(int point) {
        if (walk_.size() < 2) report("ERROR LEFT 2", "ERROR2 LEFT 2");
        size_t length = 1;
        while (walk_[walk_.size() - length] != point) ++length;

        std::vector<PairInt>& ring = rings_.emplace_back(length);
        const size_t from = walkEdges_.size() - length;
        for (size_t k = 0; k < length; ++k) {
            PathBoolOpConnPnt& edge = edges_[walkEdges_[from + k]];
            --edge.count;
            ring[k] = points_[edge.target];
            onWalk_[edge.target] = edge.target == point;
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
