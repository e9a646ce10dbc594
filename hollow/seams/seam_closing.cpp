// Pieces of a surface that were built apart meet in two kinds of seam. Where one piece put a corner on the other's
// edge, the edge is run once whole and once in parts: a T-junction, which splitting the whole edge mends. Where the
// pieces missed each other, a narrow ring of edges is run one way only, and a fill of its own mends it.

#include "hollow/seams/seam_closing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "foundation/huge_pages.h"
#include "hollow/seams/edge_balance.h"
#include "hollow/seams/junction_split.h"
#include "hollow/seams/ring_chaining.h"
#include "hollow/seams/sliver_fill.h"
#include "hollow/seams/soup.h"
#include "hollow/seams/surplus_faces.h"

using namespace seam;

namespace {

constexpr int kSplitRounds = 4;  // a split can bring another corner onto a new edge

/// Closes the seams of the soup, whose first `given` triangles were welded from the corners; says in `changed`
/// whether it changed, added or dropped any triangle.
std::size_t closeWelded(Soup& soup, std::size_t given, std::size_t partCorners, float partTop, bool mayFold,
                        std::size_t* found, bool& changed) {
    const PartBorder border(soup, std::min(partCorners / 3, given), partTop);
    EdgeBalance balance(soup);
    std::vector<OpenEdge> seams = seamsOf(balance, border);
    if (found) *found = runsOf(seams);

    // Where pieces pass through each other on purpose, or a part meets what was not given, faces may lie on each other.
    const bool droppedSurplus =
        !mayFold && partCorners == 0 && !seams.empty() && dropSurplusFaces(soup, balance, seams);
    if (droppedSurplus) seams = seamsOf(balance, border);
    if (seams.empty()) {
        const std::size_t onTheirReverse = dropFacesOnTheirReverse(soup);
        // Pieces that laid a face over another the opposite way were built wrong too, though their edges balance.
        if (found) *found += 3 * onTheirReverse;
        changed = onTheirReverse > 0 || droppedSurplus;
        return 0;
    }

    for (int round = 0; round < kSplitRounds && splitAtJunctions(soup, balance, seams); ++round) {
        seams = seamsOf(balance, border);
    }
    const OpenRings open = chainRings(seams);
    const std::size_t stillOpen = fillSlivers(soup, open.rings, mayFold);
    dropFacesOnTheirReverse(soup);
    changed = true;

    // The rings run an edge once for each time it is run one way more than the other, but it is one edge left open.
    if (stillOpen + open.stranded == 0) return 0;
    EdgeBalance after(soup);
    return seamsOf(after, border).size();
}

/// Whether welding would take the point for another: -0 is welded as 0, and NaN is no point.
bool weldsAsAnother(const FVector3D& p) {
    return std::ranges::any_of(std::array{p.x, p.y, p.z},
                               [](float v) { return std::isnan(v) || (v == 0 && std::signbit(v)); });
}

}  // namespace

bool isBalanced(std::span<const FVector3D> corners) { return EdgeBalance(weld(corners)).openEdges().empty(); }

std::size_t openRuns(std::span<const FVector3D> corners) { return runsOf(EdgeBalance(weld(corners)).openEdges()); }

std::size_t closeSeams(std::vector<FVector3D>& corners, std::size_t partCorners, float partTop, bool mayFold,
                       std::size_t* found) {
    Soup soup = weld(corners);
    const std::size_t given = soup.triangles.size();
    // The soup holds every corner. Where welding takes none for another point, the corners are let go while the seams
    // are closed, which takes the most memory of all, and are made again from the soup after.
    const bool remade = corners.size() == 3 * given && std::ranges::none_of(corners, weldsAsAnother);
    if (remade) corners = std::vector<FVector3D>();
    bool changed = false;
    const std::size_t left = closeWelded(soup, given, partCorners, partTop, mayFold, found, changed);
    if (remade) {
        reserveLarge(corners, 3 * given);
        for (std::size_t t = 0; t < given; ++t) {
            for (const std::uint32_t vertex : soup.triangles[t]) corners.push_back(soup.vertices[vertex]);
        }
    }
    if (changed) writeBack(soup, given, corners);
    return left;
}
