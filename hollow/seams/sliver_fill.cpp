#include "hollow/seams/sliver_fill.h"

#include <algorithm>

#include "geometry/triangulation/point_key_index.h"
#include "hollow/seams/ring_fill.h"
#include "hollow/seams/seam_closing.h"

namespace seam {

namespace {

// mm; how far a fill may reach from the ring that it closes. Pieces that miss each other leave slivers; a wider ring
// is an opening, and a fill would cover what should stay open, or cut through the solid where the ring is curved.
constexpr double kWidestGap = 0.01;

/// For each half-edge of the rings, the facing of the triangle that runs it the other way.
std::vector<std::vector<DVector3D>> facingBeyond(const Soup& soup,
                                                 const std::vector<std::vector<std::uint32_t>>& rings) {
    const auto directed = [](std::uint32_t from, std::uint32_t to) { return std::uint64_t{from} << 32 | to; };
    PointKeyIndex wanted;  // by the half-edge that the surface runs, into `facings`
    std::vector<DVector3D> facings;
    std::vector<int> slots;  // by half-edge of the rings, into `facings`
    std::vector<bool> onRing(soup.vertices.size());
    for (const auto& ring : rings) {
        for (std::size_t k = 0; k < ring.size(); ++k) {
            onRing[ring[k]] = true;
            const auto next = static_cast<int>(facings.size());
            slots.push_back(wanted.findOrAdd(directed(ring[(k + 1) % ring.size()], ring[k]), next));
            if (slots.back() == next) facings.emplace_back();
        }
    }
    for (const Triangle& t : soup.triangles) {
        if (!onRing[t[0]] && !onRing[t[1]]) continue;  // no edge of it is on a ring
        for (int k = 0; k < 3; ++k) {
            const int found = wanted.find(directed(t[k], t[(k + 1) % 3]));
            if (found == PointKeyIndex::kAbsent || facings[found] != DVector3D()) continue;
            facings[found] = facingOf(soup, t);
        }
    }
    std::vector<std::vector<DVector3D>> beyond;
    std::size_t next = 0;
    for (const auto& ring : rings) {
        beyond.emplace_back(ring.size());
        for (DVector3D& facing : beyond.back()) facing = facings[slots[next++]];
    }
    return beyond;
}

}  // namespace

std::size_t fillSlivers(Soup& soup, const std::vector<std::vector<std::uint32_t>>& rings, bool mayFold) {
    const std::vector<std::vector<DVector3D>> beyond = facingBeyond(soup, rings);
    std::size_t stillOpen = 0;
    std::vector<DVector3D> corners;
    std::vector<std::array<int, 3>> fill;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const std::vector<std::uint32_t>& ring = rings[r];
        corners.resize(ring.size());
        std::ranges::transform(ring, corners.begin(), [&](std::uint32_t vertex) { return at(soup, vertex); });
        fill.clear();
        const bool filled = ring.size() <= kLongestRing && (fillRing(corners, beyond[r], kWidestGap, fill) ||
                                                            (mayFold && fillRing(corners, {}, kWidestGap, fill)));
        if (!filled) {
            stillOpen += ring.size();
            continue;
        }
        for (const auto& [a, b, c] : fill) soup.triangles.push_back({ring[a], ring[b], ring[c]});
    }
    return stillOpen;
}

}  // namespace seam
