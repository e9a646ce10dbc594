#include "geometry/polygon/rings_apart.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "geometry/triangulation/grid_geometry.h"

namespace {

/// Past these the rings are taken for crowded, and the answer is no.
constexpr int64_t kMostCellsOfAnEdge = 64;
constexpr std::size_t kMostEdgesInACell = 64;

using Wide = __int128_t;

/// An edge, lower end first; `ring` and `index` say which: the edge from corner `index` of the ring to the next.
struct Edge {
    PairInt low, high;
    std::uint32_t ring, index;

    bool isLevel() const { return low.y == high.y; }
};

Edge edgeOf(const PairInt& a, const PairInt& b, std::uint32_t ring, std::uint32_t index) {
    const bool upward = a.y < b.y || (a.y == b.y && a.x <= b.x);
    return {upward ? a : b, upward ? b : a, ring, index};
}

/// Where a slanted edge is at height y, as a fraction x = numerator / denominator with a denominator above 0.
struct Fraction {
    Wide numerator, denominator;
};

Fraction xAt(const Edge& e, int64_t y) {
    const int64_t rise = int64_t{e.high.y} - e.low.y;
    return {Wide{e.low.x} * rise + Wide{int64_t{e.high.x} - e.low.x} * (y - e.low.y), rise};
}

/// The sign of x(e) - x(f) at height y, and whether they are at least `gap` apart there. Either may be level, if at y.
std::pair<int, bool> compareAt(const Edge& e, const Edge& f, int64_t y, int gap) {
    // An edge at y covers [from, to] there, as fractions over one denominator.
    const auto span = [&](const Edge& edge) -> std::pair<Fraction, Fraction> {
        if (edge.isLevel()) return {{edge.low.x, 1}, {edge.high.x, 1}};
        const Fraction x = xAt(edge, y);
        return {x, x};
    };
    const auto [eFrom, eTo] = span(e);
    const auto [fFrom, fTo] = span(f);
    // f lies to the right of e by fFrom - eTo, or to its left by eFrom - fTo.
    const auto difference = [](const Fraction& a, const Fraction& b) {  // (a - b) * both denominators
        return std::pair{a.numerator * b.denominator - b.numerator * a.denominator, a.denominator * b.denominator};
    };
    const auto [right, rightScale] = difference(fFrom, eTo);
    if (right > 0) return {-1, right >= gap * rightScale};
    const auto [left, leftScale] = difference(eFrom, fTo);
    if (left > 0) return {1, left >= gap * leftScale};
    return {0, false};
}

/// Whether edges that follow each other on a ring, a to b and b to c, run back over each other.
bool foldBack(const PairInt& a, const PairInt& b, const PairInt& c) {
    if (turnSign(a, b, c) != 0) return false;
    const int64_t backX = int64_t{a.x} - b.x, backY = int64_t{a.y} - b.y;
    const int64_t onX = int64_t{c.x} - b.x, onY = int64_t{c.y} - b.y;
    return backX * onX + backY * onY > 0;
}

class Apartness {
public:
    Apartness(std::span<const std::vector<PairInt>> rings, int gap) : rings_(rings), gap_(gap) {
        for (const std::vector<PairInt>& ring : rings) {
            for (const PairInt& corner : ring) heights_.push_back(corner.y);
        }
        std::ranges::sort(heights_);
        heights_.erase(std::ranges::unique(heights_).begin(), heights_.end());
    }

    bool apart(const Edge& e, const Edge& f) const {
        if (e.ring == f.ring) {
            const std::vector<PairInt>& ring = rings_[e.ring];
            const std::size_t n = ring.size();
            if ((e.index + 1) % n == f.index) return apartFromNext(ring, e.index);
            if ((f.index + 1) % n == e.index) return apartFromNext(ring, f.index);
        }
        // Both reach [from, to]; slanted edges that stay on one side of each other are nearest at an end of it.
        const int64_t from = std::max(e.low.y, f.low.y), to = std::min(e.high.y, f.high.y);
        if (from > to) return true;
        const auto [sideFrom, apartFrom] = compareAt(e, f, from, gap_);
        if (!apartFrom) return false;
        if (from == to) return true;
        const auto [sideTo, apartTo] = compareAt(e, f, to, gap_);
        return apartTo && sideFrom == sideTo;
    }

private:
    /// Edges i and i + 1 of the ring, which share corner i + 1.
    bool apartFromNext(const std::vector<PairInt>& ring, std::size_t i) const {
        const std::size_t n = ring.size();
        const PairInt &a = ring[i], &b = ring[(i + 1) % n], &c = ring[(i + 2) % n];
        if (foldBack(a, b, c)) return false;
        // Only where both leave the corner the same way up do they reach other heights together.
        const bool bothUp = a.y > b.y && c.y > b.y, bothDown = a.y < b.y && c.y < b.y;
        if (!bothUp && !bothDown) return true;
        const int64_t reach = bothUp ? std::min(a.y, c.y) : std::max(a.y, c.y);
        // The nearest height of a corner beyond the shared one: from there on they only part further.
        const auto next = bothUp ? std::ranges::upper_bound(heights_, b.y) : std::ranges::lower_bound(heights_, b.y);
        if (bothDown && next == heights_.begin()) return true;
        const int64_t y = bothUp ? *next : *std::prev(next);
        if (bothUp ? y > reach : y < reach) return true;
        return compareAt(edgeOf(a, b, 0, 0), edgeOf(b, c, 0, 0), y, gap_).second;
    }

    std::span<const std::vector<PairInt>> rings_;
    const int gap_;
    std::vector<int32_t> heights_;  // of all corners, ascending, each once
};

}  // namespace

bool ringsLieApart(std::span<const std::vector<PairInt>> rings, int gap) {
    std::vector<Edge> edges;
    GridBox extent;
    int64_t spans = 0;
    for (std::uint32_t r = 0; r < rings.size(); ++r) {
        const std::vector<PairInt>& ring = rings[r];
        if (ring.size() < 3) return false;
        extent.takeIn(ring);
        for (std::uint32_t i = 0; i < ring.size(); ++i) {
            const PairInt& a = ring[i];
            const PairInt& b = ring[(i + 1) % ring.size()];
            if (a == b) return false;
            edges.push_back(edgeOf(a, b, r, i));
            spans += std::max(std::abs(int64_t{b.x} - a.x), std::abs(int64_t{b.y} - a.y));
        }
    }
    if (edges.empty()) return true;

    // Cells about as wide as an edge is long, so that each edge lies in a few and each cell holds a few. An edge goes
    // into every cell within `gap` of it, so that two edges nearer than that share one.
    const int64_t cell = std::max<int64_t>(1, spans / static_cast<int64_t>(edges.size()));
    const auto column = [&](int64_t x) { return (x - extent.minX + gap) / cell; };
    const auto row = [&](int64_t y) { return (y - extent.minY + gap) / cell; };
    const int64_t columns = column(int64_t{extent.maxX} + gap) + 1;
    std::vector<std::pair<int64_t, std::uint32_t>> inCells;  // cell, edge
    for (std::uint32_t e = 0; e < edges.size(); ++e) {
        const GridBox box = GridBox::spanning(edges[e].low, edges[e].high);
        const int64_t left = column(int64_t{box.minX} - gap), right = column(int64_t{box.maxX} + gap);
        const int64_t bottom = row(int64_t{box.minY} - gap), top = row(int64_t{box.maxY} + gap);
        if ((right - left + 1) * (top - bottom + 1) > kMostCellsOfAnEdge) return false;
        for (int64_t y = bottom; y <= top; ++y) {
            for (int64_t x = left; x <= right; ++x) inCells.emplace_back(y * columns + x, e);
        }
    }
    std::ranges::sort(inCells);

    const Apartness apartness(rings, gap);
    for (auto first = inCells.begin(); first != inCells.end();) {
        const auto last =
            std::find_if(first, inCells.end(), [&](const auto& entry) { return entry.first != first->first; });
        if (static_cast<std::size_t>(last - first) > kMostEdgesInACell) return false;
        for (auto i = first; i != last; ++i) {
            for (auto j = std::next(i); j != last; ++j) {
                if (!apartness.apart(edges[i->second], edges[j->second])) return false;
            }
        }
        first = last;
    }
    return true;
}
