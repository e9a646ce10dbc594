// Pieces of a surface that were built apart meet in two kinds of seam. Where one piece put a corner on the other's
// edge, the edge is run once whole and once in parts: a T-junction, which splitting the whole edge mends. Where the
// pieces missed each other, a narrow ring of edges is run one way only, and a fill of its own mends it.

#include "hollow/seams/seam_closing.h"

#include <algorithm>

#include "hollow/seams/edge_balance.h"
#include "hollow/seams/junction_split.h"
#include "hollow/seams/ring_chaining.h"
#include "hollow/seams/sliver_fill.h"
#include "hollow/seams/soup.h"
#include "hollow/seams/surplus_faces.h"

using namespace seam;

namespace {
constexpr int kSplitRounds = 4;  // a split can bring another corner onto a new edge
}  // namespace

bool isBalanced(std::span<const FVector3D> corners) { return EdgeBalance(weld(corners)).openEdges().empty(); }

std::size_t openRuns(std::span<const FVector3D> corners) { return runsOf(EdgeBalance(weld(corners)).openEdges()); }

std::size_t closeSeams(std::vector<FVector3D>& corners, std::size_t partCorners, float partTop, bool mayFold,
                       std::size_t* found) {
    Soup soup = weld(corners);
    const std::size_t given = soup.triangles.size();
    const PartBorder border(soup, std::min(partCorners / 3, given), partTop);
    EdgeBalance balance(soup);
    std::vector<OpenEdge> seams = seamsOf(balance, border);
    if (found) *found = runsOf(seams);

    // Where pieces pass through each other on purpose, or a part meets what was not given, faces may lie on each other.
    const bool droppedSurplus =
        !mayFold && partCorners == 0 && !seams.empty() && dropSurplusFaces(soup, balance, seams);
    if (droppedSurplus) seams = seamsOf(balance, border);
    if (seams.empty()) {
        if (dropFacesOnTheirReverse(soup) || droppedSurplus) writeBack(soup, given, corners);
        return 0;
    }

    for (int round = 0; round < kSplitRounds && splitAtJunctions(soup, balance, seams); ++round) {
        seams = seamsOf(balance, border);
    }
    const OpenRings open = chainRings(seams);
    const std::size_t stillOpen = fillSlivers(soup, open.rings, mayFold);
    dropFacesOnTheirReverse(soup);

    // The rings run an edge once for each time it is run one way more than the other, but it is one edge left open.
    const std::size_t left = stillOpen + open.stranded == 0 ? 0 : [&] {
        EdgeBalance after(soup);
        return seamsOf(after, border).size();
    }();
    writeBack(soup, given, corners);
    return left;
}
