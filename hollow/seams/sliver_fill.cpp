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

/// The triangle turned to start at its least corner: the same for the same face the same way round.
Triangle turnedToLeast(const Triangle& t) {
    const auto least = std::ranges::min_element(t) - t.begin();
    return {t[least], t[(least + 1) % 3], t[(least + 2) % 3]};
}

/// The triangles whose corners all lie on the rings, each turned to start at its least corner, in order.
std::vector<Triangle> facesWithinRings(const Soup& soup, const std::vector<std::vector<std::uint32_t>>& rings) {
    std::vector<bool> onRing(soup.vertices.size());
    for (const auto& ring : rings) {
        for (const std::uint32_t vertex : ring) onRing[vertex] = true;
    }
    std::vector<Triangle> faces;
    for (const Triangle& t : soup.triangles) {
        if (onRing[t[0]] && onRing[t[1]] && onRing[t[2]] && !isDegenerate(t)) faces.push_back(turnedToLeast(t));
    }
    std::ranges::sort(faces);
    return faces;
}

}  // namespace

std::size_t fillSlivers(Soup& soup, const std::vector<std::vector<std::uint32_t>>& rings, bool mayFold) {
    const std::vector<std::vector<DVector3D>> beyond = facingBeyond(soup, rings);
    const std::vector<Triangle> withinRings = facesWithinRings(soup, rings);
    // A fill that lies on its reverse goes with it, as a face laid once too often would; one that lies on a face the
    // same way round would stay, two faces on one.
    const auto liesOnAFace = [&](const std::vector<std::uint32_t>& ring, const std::array<int, 3>& ear) {
        return std::ranges::binary_search(withinRings, turnedToLeast({ring[ear[0]], ring[ear[1]], ring[ear[2]]}));
    };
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
        if (!filled || std::ranges::any_of(fill, [&](const auto& ear) { return liesOnAFace(ring, ear); })) {
            stillOpen += ring.size();
            continue;
        }
        for (const auto& [a, b, c] : fill) soup.triangles.push_back({ring[a], ring[b], ring[c]});
    }
    return stillOpen;
}

}  // namespace seam
