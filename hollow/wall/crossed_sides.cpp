#include "hollow/wall/crossed_sides.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"

// Two rings r and s of a layer that both pass through the points P and Q, and run between them opposite ways through
// points of their own, overlap in a lens:
//
//     r:  ... P --forth--> Q ...        s:  ... Q --back--> P ...
//
// `forth` passes no point of s between P and Q. Where the lens is a sliver and `back` passes no point of r either, both
// rings come to run from P to Q through the inner points of both runs. Where `back` passes points of r, as a spike of
// s that runs on past Q inside r and comes back does, and no point of it lies outside r, s comes to run `forth` back
// instead: the lens lies inside r, so the layer covers what it covered, once.

namespace {

using Ring = std::vector<PairInt>;

/// A piece of a ring: from its point `from` forward to its point `to`, wrapping round.
struct Run {
    std::size_t ring = 0, from = 0, to = 0;
};

struct Lens {
    Run forth, back;
};

/// The points of the run between its first and its last.
std::vector<PairInt> innerPointsOf(const std::vector<Ring>& rings, const Run& run) {
    const Ring& ring = rings[run.ring];
    std::vector<PairInt> points;
    for (std::size_t i = (run.from + 1) % ring.size(); i != run.to; i = (i + 1) % ring.size())
        points.push_back(ring[i]);
    return points;
}

bool isOneEdge(const std::vector<Ring>& rings, const Run& run) {
    return (run.from + 1) % rings[run.ring].size() == run.to;
}

/// Where a ring passes each of its points, by the point's key.
class Passes {
public:
    explicit Passes(const Ring& ring) {
        byKey_.reserve(ring.size());
        for (std::size_t i = 0; i < ring.size(); ++i) byKey_.emplace_back(VexaMathHelper::pntKey(ring[i]), i);
        std::ranges::sort(byKey_);
    }

    bool contains(const PairInt& point) const {
        return std::ranges::binary_search(byKey_, VexaMathHelper::pntKey(point), {}, &Entry::first);
    }

    /// Where the ring passes `point`, if it passes it once.
    std::optional<std::size_t> onlyPassOf(const PairInt& point) const {
        const auto [first, last] = std::ranges::equal_range(byKey_, VexaMathHelper::pntKey(point), {}, &Entry::first);
        if (last - first != 1) return std::nullopt;
        return first->second;
    }

private:
    using Entry = std::pair<std::uint64_t, std::size_t>;
    std::vector<Entry> byKey_;
};

/// Where `point` lies seen from P along PQ: how far along, then how far to the left, both scaled by PQ's length.
std::pair<int64_t, int64_t> alongChord(const PairInt& p, const PairInt& q, const PairInt& point) {
    const int64_t dx = int64_t{q.x} - p.x, dy = int64_t{q.y} - p.y;
    return {(int64_t{point.x} - p.x) * dx + (int64_t{point.y} - p.y) * dy,
            (int64_t{point.y} - p.y) * dx - (int64_t{point.x} - p.x) * dy};
}

/// Whether the lens lies inside both rings, as both have their inside on the left, and is on average less than a
/// grid unit wide: twice its area is less than its length all round.
bool isSliver(const std::vector<Ring>& rings, const Lens& lens) {
    double twiceArea = 0, length = 0;
    std::optional<PairInt> first, last;
    const auto add = [&](const PairInt& p, const PairInt& q) {
        twiceArea += double(p.x) * q.y - double(q.x) * p.y;
        length += std::hypot(double(q.x) - p.x, double(q.y) - p.y);
    };
    // Each run without its last point, which the other starts with.
    for (const Run& run : {lens.forth, lens.back}) {
        const Ring& ring = rings[run.ring];
        for (std::size_t i = run.from; i != run.to; i = (i + 1) % ring.size()) {
            if (last) add(*last, ring[i]);
            if (!first) first = ring[i];
            last = ring[i];
        }
    }
    add(*last, *first);
    return twiceArea > 0 && twiceArea < length;
}

/// The inner points of both runs of the lens in their order along PQ, seen from P: the side that both rings come to
/// run between P and Q.
std::vector<PairInt> sharedSide(const std::vector<Ring>& rings, const Lens& lens) {
    const PairInt p = rings[lens.forth.ring][lens.forth.from], q = rings[lens.forth.ring][lens.forth.to];
    std::vector<PairInt> inner = innerPointsOf(rings, lens.forth);
    std::ranges::copy(innerPointsOf(rings, lens.back), std::back_inserter(inner));
    std::ranges::sort(inner, {}, [&](const PairInt& point) { return alongChord(p, q, point); });
    return inner;
}

/// Whether the side from P through `inner` to Q meets itself nowhere but in its neighbouring points. A sliver bent
/// round so far that its runs turn back along PQ has no order along PQ that is its side's: the side that it would
/// share runs back over itself, and the sliver is left as it is.
bool isSimpleSide(const PairInt& p, const std::vector<PairInt>& inner, const PairInt& q) {
    std::vector<PairInt> side{p};
    side.insert(side.end(), inner.begin(), inner.end());
    side.push_back(q);
    return isSimplePath(side);
}

/// Whether p lies strictly outside the loop of the ring, by its winding number: exact. A point on it is not outside.
bool outsideTheLoop(const PairInt& p, const Ring& ring) {
    int winding = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const PairInt& a = ring[i];
        const PairInt& b = ring[(i + 1) % ring.size()];
        const int turn = turnSign(a, b, p);
        if (turn == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
            p.y <= std::max(a.y, b.y)) {
            return false;
        }
        if (a.y <= p.y && b.y > p.y && turn > 0) ++winding;
        if (a.y > p.y && b.y <= p.y && turn < 0) --winding;
    }
    return winding == 0;
}

/// Whether the ring runs counter-clockwise, round what it encloses; a hole's ring runs the other way.
bool runsCounterClockwise(const Ring& ring) {
    __int128 twiceArea = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const PairInt& a = ring[i];
        const PairInt& b = ring[(i + 1) % ring.size()];
        twiceArea += static_cast<__int128>(a.x) * b.y - static_cast<__int128>(b.x) * a.y;
    }
    return twiceArea > 0;
}

/// Whether p lies on a side of the ring.
bool onTheLoop(const PairInt& p, const Ring& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const PairInt &a = ring[i], &b = ring[(i + 1) % ring.size()];
        if (turnSign(a, b, p) == 0 && GridBox::spanning(a, b).contains(p)) return true;
    }
    return false;
}

/// Whether the run from `from` through `inner` to `to` lies in what the ring covers, its loop included: every point
/// and the middle of every side covered, and no side properly crossing the loop. A ring that runs clockwise covers
/// what lies outside its loop. Coordinates are doubled so that the middles are grid points.
bool runStaysIn(const PairInt& from, const std::vector<PairInt>& inner, const PairInt& to, const Ring& ring) {
    const auto doubled = [](const PairInt& point) { return PairInt{2 * point.x, 2 * point.y}; };
    Ring loop;
    for (const PairInt& point : ring) loop.push_back(doubled(point));
    const bool coversInside = runsCounterClockwise(ring);
    const auto covered = [&](const PairInt& point) {
        return onTheLoop(point, loop) || outsideTheLoop(point, loop) != coversInside;
    };
    std::vector<PairInt> run{doubled(from)};
    for (const PairInt& point : inner) run.push_back(doubled(point));
    run.push_back(doubled(to));
    for (std::size_t k = 0; k + 1 < run.size(); ++k) {
        const PairInt &a = run[k], &b = run[k + 1];
        if (!covered(a) || !covered(PairInt{(a.x + b.x) / 2, (a.y + b.y) / 2})) return false;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const PairInt &c = loop[i], &d = loop[(i + 1) % loop.size()];
            if (turnSign(a, b, c) * turnSign(a, b, d) < 0 && turnSign(c, d, a) * turnSign(c, d, b) < 0) return false;
        }
    }
    return covered(run.back());
}

/// A lens, and the side that its two rings are to share.
struct Share {
    Lens lens;
    std::vector<PairInt> inner;
};

/// The first lens of rings r and s, in the order that r runs, that is a sliver that they can share; with `spikesOnly`,
/// only a spike of s that lies in r.
std::optional<Share> findShare(const std::vector<Ring>& rings, std::size_t r, std::size_t s, bool spikesOnly) {
    const Ring &ringR = rings[r], &ringS = rings[s];
    const Passes passesOfR(ringR), passesOfS(ringS);
    std::vector<std::size_t> shared;
    for (std::size_t i = 0; i < ringR.size(); ++i) {
        if (passesOfS.contains(ringR[i])) shared.push_back(i);
    }
    if (shared.size() < 2) return std::nullopt;
    for (std::size_t k = 0; k < shared.size(); ++k) {
        const Run forth{r, shared[k], shared[(k + 1) % shared.size()]};
        const PairInt &p = ringR[forth.from], &q = ringR[forth.to];
        const std::optional<std::size_t> qInS = passesOfS.onlyPassOf(q), pInS = passesOfS.onlyPassOf(p);
        if (!qInS || !pInS || p == q) continue;
        const Lens lens{forth, Run{s, *qInS, *pInS}};
        if (isOneEdge(rings, lens.forth) && isOneEdge(rings, lens.back)) continue;  // one edge that both run: shared
        if (!isSliver(rings, lens)) continue;
        const std::vector<PairInt> back = innerPointsOf(rings, lens.back);
        if (std::ranges::any_of(back, [&](const PairInt& point) { return passesOfR.contains(point); })) {
            // A spike of s that runs on past Q through points of r and back, as the noding of a neighbouring layer
            // can leave it across r's side. Where it stays inside r, s runs r's side instead.
            if (runStaysIn(q, back, p, ringR)) return Share{lens, innerPointsOf(rings, lens.forth)};
            continue;
        }
        if (spikesOnly) continue;
        std::vector<PairInt> inner = sharedSide(rings, lens);
        if (isSimpleSide(p, inner, q)) return Share{lens, std::move(inner)};
    }
    return std::nullopt;
}

/// The ring with the points between `run.from` and `run.to` replaced by `inner`, from the same first point
/// unless that was one of them.
Ring withRun(const Ring& ring, const Run& run, const std::vector<PairInt>& inner) {
    std::vector<bool> replaced(ring.size(), false);
    for (std::size_t i = (run.from + 1) % ring.size(); i != run.to; i = (i + 1) % ring.size()) replaced[i] = true;
    Ring out;
    out.reserve(ring.size() + inner.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (replaced[i]) continue;
        out.push_back(ring[i]);
        if (i == run.from) out.insert(out.end(), inner.begin(), inner.end());
    }
    return out;
}

/// Makes both rings of the lens run from P to Q through the inner points of both runs.
void share(std::vector<Ring>& rings, Share& found) {
    const Lens& lens = found.lens;
    Ring sharedR = withRun(rings[lens.forth.ring], lens.forth, found.inner);
    std::ranges::reverse(found.inner);
    Ring sharedS = withRun(rings[lens.back.ring], lens.back, found.inner);
    rings[lens.forth.ring] = std::move(sharedR);
    rings[lens.back.ring] = std::move(sharedS);
}

/// The pairs of rings, the first before the second, that pass through a point together and of which one is marked.
/// Most layers' rings pass through no point together: found by sorting their points' keys once.
std::vector<std::pair<std::size_t, std::size_t>> touchingPairs(const std::vector<Ring>& rings,
                                                               const std::vector<bool>& marked) {
    std::vector<std::pair<std::uint64_t, std::size_t>> keys;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        for (const PairInt& point : rings[r]) keys.emplace_back(VexaMathHelper::pntKey(point), r);
    }
    std::ranges::sort(keys);
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::vector<std::pair<std::size_t, std::size_t>> touching;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size() && keys[j].first == keys[i].first; ++j) {
            if (marked[keys[i].second] || marked[keys[j].second]) touching.emplace_back(keys[i].second, keys[j].second);
        }
    }
    std::ranges::sort(touching);
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    return touching;
}

}  // namespace

void shareCrossedSides(std::vector<std::vector<PairInt>>& rings) {
    if (rings.size() < 2) return;
    // A share gives one ring of the two, or both, points of the other that it did not pass, or takes a spike's points
    // from one where it runs the other's side instead, and takes nothing else: so the shares come to an end. A share
    // can make a ring pass a point of a third ring that it did not touch before, so the pairs are found again among the
    // rings that changed, until none does.
    std::vector<bool> changed(rings.size(), true);
    for (bool any = true; any;) {
        const std::vector<std::pair<std::size_t, std::size_t>> touching = touchingPairs(rings, changed);
        changed.assign(rings.size(), false);
        any = false;
        for (const auto& [r, s] : touching) {
            // Each ring of the pair in turn may be the one with the spike.
            for (const auto& [first, second, spikesOnly] : {std::tuple{r, s, false}, std::tuple{s, r, true}}) {
                while (std::optional<Share> found = findShare(rings, first, second, spikesOnly)) {
                    share(rings, *found);
                    changed[r] = changed[s] = any = true;
                }
            }
        }
    }
}
