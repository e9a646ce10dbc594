// A spike of a layer's cavity thinner than the grid can take the points of one neighbouring layer on one side and of
// the other on the other side. Where those two share points, the spike's sides meet in them, and the ring pinches into
// loops of almost no area joined at those points. Neither strip of the layer can tell which way such a loop faces: each
// stands its own walls on the pieces that the loop and a neighbour run, and the two disagree. A loop narrower than the
// grid holds nothing that the grid can show, so it goes before either strip takes the ring.

#include "hollow/wall/pinched_loops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"

namespace {

/// A corner of a loop, or a point where it meets itself: corners by their grid point, the others by their number.
struct LoopNode {
    double x = 0, y = 0;
    bool crossing = false;
    std::uint64_t id = 0;

    bool operator<(const LoopNode& other) const {
        return std::pair(crossing, id) < std::pair(other.crossing, other.id);
    }
};

LoopNode cornerNode(const PairInt& p) { return {double(p.x), double(p.y), false, VexaMathHelper::pntKey(p)}; }

double twiceAreaOf(const std::vector<LoopNode>& polygon) {
    double twiceArea = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const LoopNode &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    return twiceArea;
}

/// The loop's corners, with the points where it meets itself put into its edges in their order along each: where a
/// corner of it lies inside an edge, and where two edges cross. None where it meets itself nowhere but in the corners
/// that neighbouring edges share.
std::optional<std::vector<LoopNode>> walkRound(std::span<const PairInt> loop) {
    const std::size_t n = loop.size();
    const auto edgeOf = [&](std::size_t i) { return std::pair(loop[i], loop[(i + 1) % n]); };
    std::vector<GridBox> boxes(n);
    std::vector<std::size_t> byLeft(n);
    for (std::size_t i = 0; i < n; ++i) {
        boxes[i] = GridBox::spanning(edgeOf(i).first, edgeOf(i).second);
        byLeft[i] = i;
    }
    std::ranges::sort(byLeft, {}, [&](std::size_t i) { return boxes[i].minX; });
    // For each edge, where along it (0 to 1) the others meet it.
    std::vector<std::vector<std::pair<double, LoopNode>>> meetings(n);
    std::uint64_t crossings = 0;
    const auto twiceTurn = [](const PairInt& a, const PairInt& b, const PairInt& c) {
        return twiceAreaOf({cornerNode(a), cornerNode(b), cornerNode(c)});
    };
    for (std::size_t first = 0; first < n; ++first) {
        const std::size_t i = byLeft[first];
        const auto [a, b] = edgeOf(i);
        for (std::size_t second = first + 1; second < n && boxes[byLeft[second]].minX <= boxes[i].maxX; ++second) {
            const std::size_t j = byLeft[second];
            const auto [c, d] = edgeOf(j);
            if (!boxes[i].overlaps(boxes[j])) continue;
            for (const auto& [end, from, to, on] :
                 {std::tuple(c, a, b, i), std::tuple(d, a, b, i), std::tuple(a, c, d, j), std::tuple(b, c, d, j)}) {
                if (!liesStrictlyInside(end, from, to)) continue;
                meetings[on].emplace_back(double(alongEdge(from, to, end)) / double(alongEdge(from, to, to)),
                                          cornerNode(end));
            }
            if (turnSign(a, b, c) * turnSign(a, b, d) >= 0 || turnSign(c, d, a) * turnSign(c, d, b) >= 0) continue;
            const double alongCd = twiceTurn(a, b, c) / (twiceTurn(a, b, c) - twiceTurn(a, b, d));
            const double alongAb = twiceTurn(c, d, a) / (twiceTurn(c, d, a) - twiceTurn(c, d, b));
            const LoopNode crossing{c.x + alongCd * (double(d.x) - c.x), c.y + alongCd * (double(d.y) - c.y), true,
                                    crossings++};
            meetings[j].emplace_back(alongCd, crossing);
            meetings[i].emplace_back(alongAb, crossing);
        }
    }
    std::vector<LoopNode> walk;
    std::set<std::uint64_t> corners;
    bool meetsItself = false;
    for (std::size_t i = 0; i < n; ++i) {
        walk.push_back(cornerNode(loop[i]));
        meetsItself = meetsItself || !corners.insert(walk.back().id).second || !meetings[i].empty();
        std::ranges::sort(meetings[i], {}, &std::pair<double, LoopNode>::first);
        for (const auto& [t, node] : meetings[i]) walk.push_back(node);
    }
    if (!meetsItself) return std::nullopt;
    return walk;
}

/// Twice the area of the pieces that a walk round a loop closes where it comes back to a node, each counted however
/// it turns.
double twiceAreaOfPieces(const std::vector<LoopNode>& walk) {
    double twiceArea = 0;
    std::vector<LoopNode> open;
    std::map<LoopNode, std::size_t> openAt;
    for (const LoopNode& node : walk) {
        const auto [at, fresh] = openAt.try_emplace(node, open.size());
        if (fresh) {
            open.push_back(node);
            continue;
        }
        const std::vector<LoopNode> piece(open.begin() + static_cast<std::ptrdiff_t>(at->second), open.end());
        twiceArea += std::abs(twiceAreaOf(piece));
        for (std::size_t k = at->second + 1; k < open.size(); ++k) openAt.erase(open[k]);
        open.resize(at->second + 1);
    }
    return twiceArea + std::abs(twiceAreaOf(open));
}

/// Whether the loop is narrower than one grid unit: a sliver w wide and L long has twice its area 2Lw and is 2L round.
/// A loop that crosses itself has lobes that turn opposite ways, whose signed areas would cancel.
bool isPinched(std::span<const PairInt> loop) {
    if (loop.size() < 3) return true;
    std::int64_t twiceArea = 0;
    double length = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const PairInt &a = loop[i], &b = loop[(i + 1) % loop.size()];
        twiceArea += static_cast<std::int64_t>(a.x) * b.y - static_cast<std::int64_t>(b.x) * a.y;
        length += std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
    }
    if (static_cast<double>(std::llabs(twiceArea)) >= length) return false;
    // The pieces' areas add up to no less than the signed one: only a loop that it takes for pinched needs them.
    const std::optional<std::vector<LoopNode>> walk = loop.size() > 3 ? walkRound(loop) : std::nullopt;
    return !walk || twiceAreaOfPieces(*walk) < length;
}

bool passesAPointTwice(const std::vector<PairInt>& ring) {
    std::vector<std::uint64_t> keys;
    keys.reserve(ring.size());
    for (const PairInt& p : ring) keys.push_back(VexaMathHelper::pntKey(p));
    std::ranges::sort(keys);
    return std::ranges::adjacent_find(keys) != keys.end();
}

/// Drops one pinched loop, the first that the ring closes as it runs; false when there is none.
bool dropFirstPinchedLoop(std::vector<PairInt>& ring) {
    std::unordered_map<std::uint64_t, std::size_t> lastAt;
    lastAt.reserve(ring.size());
    for (std::size_t q = 0; q < ring.size(); ++q) {
        const auto [seen, fresh] = lastAt.try_emplace(VexaMathHelper::pntKey(ring[q]), q);
        if (fresh) continue;
        const std::size_t i = std::exchange(seen->second, q);
        // From the point's first pass to its second, and from there round to the first again.
        const std::span<const PairInt> loop(ring.data() + i, q - i);
        if (isPinched(loop)) {
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                       ring.begin() + static_cast<std::ptrdiff_t>(q) + 1);
            return true;
        }
        std::vector<PairInt> rest(ring.begin() + static_cast<std::ptrdiff_t>(q), ring.end());
        rest.insert(rest.end(), ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(i));
        if (isPinched(rest)) {
            ring = std::vector<PairInt>(loop.begin(), loop.end());
            return true;
        }
    }
    return false;
}

}  // namespace

void dropPinchedLoops(std::vector<PairInt>& ring) {
    if (!passesAPointTwice(ring)) return;
    while (dropFirstPinchedLoop(ring)) {
    }
}
