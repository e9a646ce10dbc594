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
#include <span>
#include <unordered_map>
#include <utility>

#include "geometry/vexa_math_helper.h"

namespace {

/// Whether the loop is narrower than one grid unit: a sliver w wide and L long has twice its area 2Lw and is 2L round.
bool isPinched(std::span<const PairInt> loop) {
    if (loop.size() < 3) return true;
    std::int64_t twiceArea = 0;
    double length = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const PairInt &a = loop[i], &b = loop[(i + 1) % loop.size()];
        twiceArea += static_cast<std::int64_t>(a.x) * b.y - static_cast<std::int64_t>(b.x) * a.y;
        length += std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
    }
    return static_cast<double>(std::llabs(twiceArea)) < length;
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
