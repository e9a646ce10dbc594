#include "hollow/wall/crossed_sides.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "geometry/vexa_math_helper.h"

namespace {

using Ring = std::vector<PairInt>;

/// A piece of a ring: from its point `from` forward to its point `to`, wrapping round.
struct Run {
    std::size_t ring = 0, from = 0, to = 0;
};

std::vector<PairInt> pointsOf(const std::vector<Ring>& rings, const Run& run) {
    const Ring& ring = rings[run.ring];
    std::vector<PairInt> points{ring[run.from]};
    for (std::size_t i = run.from; i != run.to;) {
        i = (i + 1) % ring.size();
        points.push_back(ring[i]);
    }
    return points;
}

/// Twice the signed area of the polygon, and its length all round.
std::pair<double, double> areaAndLength(const std::vector<PairInt>& polygon) {
    double twiceArea = 0, length = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PairInt& p = polygon[i];
        const PairInt& q = polygon[(i + 1) % polygon.size()];
        twiceArea += double(p.x) * q.y - double(q.x) * p.y;
        length += std::hypot(double(q.x) - p.x, double(q.y) - p.y);
    }
    return {twiceArea, length};
}

/// Where `ring` passes `point`, if it passes it once.
std::optional<std::size_t> onlyPassOf(const Ring& ring, const PairInt& point) {
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (ring[i] != point) continue;
        if (at) return std::nullopt;
        at = i;
    }
    return at;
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

std::vector<std::uint64_t> sortedKeys(const Ring& ring) {
    std::vector<std::uint64_t> keys;
    keys.reserve(ring.size());
    for (const PairInt& point : ring) keys.push_back(VexaMathHelper::pntKey(point));
    std::ranges::sort(keys);
    return keys;
}

/// Shares one crossed side of rings r and s, if they have one: true then.
bool shareOne(std::vector<Ring>& rings, std::size_t r, std::size_t s) {
    const Ring &ringR = rings[r], &ringS = rings[s];
    const std::vector<std::uint64_t> keysOfR = sortedKeys(ringR), keysOfS = sortedKeys(ringS);
    const auto on = [](const std::vector<std::uint64_t>& keys, const PairInt& p) {
        return std::ranges::binary_search(keys, VexaMathHelper::pntKey(p));
    };
    const auto inS = [&](const PairInt& p) { return on(keysOfS, p); };
    std::vector<std::size_t> shared;
    for (std::size_t i = 0; i < ringR.size(); ++i) {
        if (inS(ringR[i])) shared.push_back(i);
    }
    if (shared.size() < 2) return false;
    for (std::size_t k = 0; k < shared.size(); ++k) {
        // r runs from P to Q through no other point of s; s must run from Q back to P through none of r.
        const Run alongR{r, shared[k], shared[(k + 1) % shared.size()]};
        const PairInt &p = ringR[alongR.from], &q = ringR[alongR.to];
        const std::optional<std::size_t> qInS = onlyPassOf(ringS, q), pInS = onlyPassOf(ringS, p);
        if (!qInS || !pInS || p == q) continue;
        const Run alongS{s, *qInS, *pInS};
        const std::vector<PairInt> forth = pointsOf(rings, alongR), back = pointsOf(rings, alongS);
        if (forth.size() == 2 && back.size() == 2) continue;  // one edge that both run: shared already
        if (std::any_of(back.begin() + 1, back.end() - 1, [&](const PairInt& point) { return on(keysOfR, point); })) {
            continue;
        }
        std::vector<PairInt> lens(forth.begin(), forth.end() - 1);
        lens.insert(lens.end(), back.begin(), back.end() - 1);
        const auto [twiceArea, length] = areaAndLength(lens);
        // Inside both rings, as both have their inside on the left, and on average less than a grid unit wide.
        if (twiceArea <= 0 || twiceArea >= length) continue;
        std::vector<PairInt> inner(forth.begin() + 1, forth.end() - 1);
        inner.insert(inner.end(), back.begin() + 1, back.end() - 1);
        const int64_t dx = int64_t{q.x} - p.x, dy = int64_t{q.y} - p.y;
        const auto along = [&](const PairInt& point) {
            return std::pair{(int64_t{point.x} - p.x) * dx + (int64_t{point.y} - p.y) * dy,
                             (int64_t{point.y} - p.y) * dx - (int64_t{point.x} - p.x) * dy};
        };
        std::ranges::sort(inner, {}, along);
        Ring sharedR = withRun(ringR, alongR, inner);
        std::ranges::reverse(inner);
        Ring sharedS = withRun(ringS, alongS, inner);
        rings[r] = std::move(sharedR);
        rings[s] = std::move(sharedS);
        return true;
    }
    return false;
}

}  // namespace

void shareCrossedSides(std::vector<std::vector<PairInt>>& rings) {
    if (rings.size() < 2) return;
    // Most layers' rings pass through no point together: found by sorting their points' keys once.
    std::vector<std::pair<std::uint64_t, std::size_t>> keys;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        for (const PairInt& point : rings[r]) keys.emplace_back(VexaMathHelper::pntKey(point), r);
    }
    std::ranges::sort(keys);
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::vector<std::pair<std::size_t, std::size_t>> touching;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size() && keys[j].first == keys[i].first; ++j) {
            touching.emplace_back(keys[i].second, keys[j].second);
        }
    }
    std::ranges::sort(touching);
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    for (const auto& [r, s] : touching) {
        // Each side shared leaves the two with one crossed side fewer, and the points of each ring are a bound.
        std::size_t round = 0;
        while (round++ < rings[r].size() && shareOne(rings, r, s)) continue;
    }
}
