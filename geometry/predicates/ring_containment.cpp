#include <algorithm>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "geometry/vexa_math_helper.h"

namespace {

using Helper = VexaMathHelper;
using IntRing = std::vector<PairInt>;

enum class Place { Outside, Boundary, Inside };

/// Negative when the edge that rises from `low` to `high` passes to the right of p.
template <class Wide, class Point>
Wide sideOfEdge(const Point& p, const Point& low, const Point& high) {
    return (Wide{high.y} - low.y) * (Wide{p.x} - low.x) - (Wide{p.y} - low.y) * (Wide{high.x} - low.x);
}

/// Counts the crossings of the ray from p toward +x, with products in the type `Wide`.
template <class Wide, class Point>
Place locate(const Point& p, const std::vector<Point>& ring) {
    if (ring.empty()) return Place::Outside;
    const auto offRay = std::ranges::find_if(ring, [&](const Point& corner) { return corner.y != p.y; });
    if (offRay == ring.end()) {
        const auto [left, right] = std::ranges::minmax(ring, {}, &Point::x);
        return left.x <= p.x && p.x <= right.x ? Place::Boundary : Place::Outside;
    }

    // Where the ring passes through the ray at a corner, two edges in a row meet it in the same direction, and only the
    // first counts. Where it turns back, both do.
    enum class Crossing { None, Up, Down };
    Crossing last = Crossing::None;
    bool inside = false;
    size_t index = offRay - ring.begin();
    for (size_t edges = ring.size(); edges > 0; --edges) {
        const Point& a = ring[index];
        if (++index == ring.size()) index = 0;
        const Point& b = ring[index];
        const bool up = a.y <= p.y && p.y <= b.y;
        const bool down = a.y >= p.y && p.y >= b.y;
        if (!up && !down) {
            last = Crossing::None;
        } else if (up && down) {
            if (std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x)) return Place::Boundary;
        } else {
            const Wide side = up ? sideOfEdge<Wide>(p, a, b) : sideOfEdge<Wide>(p, b, a);
            if (side == 0) return Place::Boundary;
            const Crossing crossing = up ? Crossing::Up : Crossing::Down;
            const bool counts = side < 0 && crossing != last;
            inside ^= counts;
            last = counts ? crossing : Crossing::None;
        }
    }
    return inside ? Place::Inside : Place::Outside;
}

/// A point just beside the ring's first edge of some length, or the middle of a ring that has none.
FVector2D probePoint(const std::vector<FVector2D>& ring, bool leftSide) {
    constexpr double kShortEdge = 0.01;  // mm
    constexpr float kSideStep = 0.001f;  // mm
    FVector2D sum;
    for (size_t i = 0; i < ring.size(); ++i) {
        const FVector2D& a = ring[i];
        const FVector2D& b = ring[(i + 1) % ring.size()];
        if (!Helper::isSamePnt(a, b, kShortEdge)) {
            const FVector2D direction = (b - a).normalized();
            return (a + b) * 0.5f + FVector2D(-direction.y, direction.x) * (leftSide ? kSideStep : -kSideStep);
        }
        sum += a;
    }
    return sum / static_cast<float>(ring.size());
}

/// The edges of counter-clockwise rings, joined at their common corners. Corner 0 is the first that was added.
class RingGraph {
public:
    void add(IntRing ring) {
        if (Helper::area2(ring) < 0) std::ranges::reverse(ring);
        for (size_t i = 0; i < ring.size(); ++i) {
            const int tail = cornerAt(ring[i]);
            const int head = cornerAt(ring[(i + 1) % ring.size()]);
            if (tail != head) heads_[tail].push_back(head);
        }
        edgeCount_ += ring.size();
    }

    /// Walks the outermost edges. The inner ring is inside if they enclose no more than the outer ring's area, or as
    /// soon as the two rings leave a corner together.
    bool outlineEncloses(int64_t doubledArea) const {
        if (heads_[0].empty()) return false;
        int previous = 0;
        int current = heads_[0].front();
        IntRing outline = {points_[0]};
        for (size_t step = 0; step < edgeCount_; ++step) {
            outline.push_back(points_[current]);
            const std::vector<int>& heads = heads_[current];
            if (heads.empty() || std::ranges::count(heads, previous) > 0) return false;
            const std::optional<int> next = rightmostTurn(previous, current);
            if (!next) return true;
            if (*next == 0) return Helper::area2(outline) == doubledArea;
            previous = std::exchange(current, *next);
        }
        return false;
    }

private:
    int cornerAt(const PairInt& point) {
        const auto [entry, isNew] = corners_.try_emplace(Helper::pntKey(point), static_cast<int>(points_.size()));
        if (isNew) {
            points_.push_back(point);
            heads_.emplace_back();
        }
        return entry->second;
    }

    /// Nothing if two of the candidates are parallel.
    std::optional<int> rightmostTurn(int previous, int current) const {
        const auto toward = [&](int corner) { return points_[corner] - points_[current]; };
        const PairInt arrival = points_[current] - points_[previous];
        const auto turnsRight = [&](int head) { return Helper::crossProduct(arrival, toward(head)) < 0; };
        int best = heads_[current].front();
        for (const int head : std::span(heads_[current]).subspan(1)) {
            if (turnsRight(head) != turnsRight(best)) {
                if (turnsRight(head)) best = head;
                continue;
            }
            const int64_t turn = Helper::crossProduct(toward(best), toward(head));
            if (turn == 0) return std::nullopt;
            if (turn < 0) best = head;
        }
        return best;
    }

    std::unordered_map<uint64_t, int> corners_;
    IntRing points_;
    std::vector<std::vector<int>> heads_;
    size_t edgeCount_ = 0;
};

bool isEdgeOf(const IntRing& ring, const PairInt& corner, const PairInt& other) {
    const auto count = static_cast<int>(ring.size());
    const auto at = static_cast<int>(std::ranges::find(ring, corner) - ring.begin());
    if (at == count) return false;
    return other == ring[Helper::preIdx(at, count)] || other == ring[Helper::nxtIdx(at, count)];
}

}  // namespace

bool VexaMathHelper::pntInClosedPath(const FVector2D& p, const std::vector<FVector2D>& ring) {
    return locate<double>(p, ring) != Place::Outside;
}

bool VexaMathHelper::pntInClosedPathInt(const PairInt& p, const std::vector<PairInt>& ring) {
    return locate<int64_t>(p, ring) != Place::Outside;
}

bool VexaMathHelper::pathContainPath(const std::vector<FVector2D>& outer, const std::vector<FVector2D>& inner,
                                     bool leftSide) {
    return !inner.empty() && pntInClosedPath(probePoint(inner, leftSide), outer);
}

bool VexaMathHelper::pathContainPathInt(const std::vector<PairInt>& outer, const std::vector<PairInt>& inner) {
    if (outer.empty() || inner.empty()) return false;
    if (outer.size() == 1) return inner == outer;
    if (inner.size() == 1) return pntInClosedPathInt(inner[0], outer);

    // A point on the outer boundary decides nothing: the ring may touch the outer one from either side there.
    for (const PairInt& point : inner) {
        if (std::ranges::find(outer, point) != outer.end()) continue;
        const Place place = locate<int64_t>(point, outer);
        if (place != Place::Boundary) return place == Place::Inside;
    }

    if (area2(inner) == 0) return inner.size() == 2 && isEdgeOf(outer, inner[0], inner[1]);
    RingGraph graph;
    graph.add(outer);
    graph.add(inner);
    return graph.outlineEncloses(std::abs(area2(outer)));
}
