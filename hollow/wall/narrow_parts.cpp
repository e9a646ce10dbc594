// Parts of a cavity section too narrow for the grid.

#include "hollow/wall/narrow_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hollow/wall/section_rings.h"
#include "hollow/wall/shared_layer.h"

namespace {

// Grid units: half the width of the narrowest part that a roomy piece keeps. Where its sides are nearer, a point that
// slicing or noding rounds to the grid lands across one of them.
constexpr double kHalfNarrowest = 5;
// Grid units. Offsetting there and back moves a side by a unit or so where it rounds; a side within this of where it
// was is the same side.
constexpr double kRoundingSlack = 2;
// Grid units. Where the opening only takes the last few units off a tip, as far as its mitres just miss, the new
// points it leaves lie this near the tip's corner. They go back onto it: the sides of the tip then stay where the
// neighbouring layers have them, not moved by a rounding that each layer makes in a way of its own.
constexpr double kNearTheCorner = 2 * kRoundingSlack;

/// The opened piece with every point of its own that lies near a corner of the piece put back on the nearest.
void backOntoCorners(const ClipperLib::Paths& piece, ClipperLib::Paths& opened) {
    const auto byPlace = [](const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b) {
        return a.X != b.X ? a.X < b.X : a.Y < b.Y;
    };
    std::vector<ClipperLib::IntPoint> corners;
    for (const ClipperLib::Path& ring : piece) corners.insert(corners.end(), ring.begin(), ring.end());
    std::ranges::sort(corners, byPlace);
    for (ClipperLib::Path& ring : opened) {
        for (ClipperLib::IntPoint& point : ring) {
            if (std::ranges::binary_search(corners, point, byPlace)) continue;
            // Only the few points where the opening cut the piece get here.
            const ClipperLib::IntPoint cut = point;
            double nearest = kNearTheCorner;
            for (const ClipperLib::IntPoint& corner : corners) {
                const double away =
                    std::hypot(static_cast<double>(cut.X - corner.X), static_cast<double>(cut.Y - corner.Y));
                if (away <= nearest) {
                    nearest = away;
                    point = corner;
                }
            }
        }
        ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
        while (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
    }
    std::erase_if(opened, [](const ClipperLib::Path& ring) { return ring.size() < 3; });
}

}  // namespace

bool leaveOutPartsTooNarrowForTheGrid(ClipperLib::Paths& section, double roomyWidth) {
    if (section.empty()) return false;
    // Opened by a disc, with mitred joins: every part at least twice kHalfNarrowest wide, its corners as sharp as
    // they were but for the sharpest tips, whose last few units go. What lies beyond the slack is narrow; the rest of
    // the section stays as it was, points and all.
    const ClipperLib::Paths kept =
        offsetBy(offsetBy(offsetBy(section, -kHalfNarrowest), kHalfNarrowest), kRoundingSlack);
    if (combined(section, kept, ClipperLib::ctDifference, ClipperLib::pftPositive).empty()) return false;

    ClipperLib::Paths result;
    bool changed = false;
    for (ClipperLib::Paths& piece : piecesOf(section, ClipperLib::pftPositive)) {
        const bool narrowHere = !combined(piece, kept, ClipperLib::ctDifference, ClipperLib::pftPositive).empty();
        if (narrowHere && !offsetBy(piece, -roomyWidth / 2).empty()) {
            ClipperLib::Paths opened = combined(piece, kept, ClipperLib::ctIntersection, ClipperLib::pftPositive);
            backOntoCorners(piece, opened);
            piece.swap(opened);
            changed = true;
        }
        result.insert(result.end(), piece.begin(), piece.end());
    }
    if (changed) section.swap(result);
    return changed;
}

bool leaveOutTidiedPartsTooNarrowForTheGrid(Hollow::Paths& rings, double roomyWidth) {
    ClipperLib::Paths section;
    for (const Hollow::Path& ring : rings) {
        if (ring.size() < 3) continue;
        ClipperLib::Path& onGrid = section.emplace_back();
        // The points came from the grid.
        for (const FVector2D& point : ring) {
            const PairInt p = SharedLayer::gridPointOf(point, Hollow::kScale);
            onGrid.emplace_back(p.x, p.y);
        }
    }
    if (!leaveOutPartsTooNarrowForTheGrid(section, roomyWidth)) return false;

    Hollow::Paths opened;
    Hollow::convertClipperPaths(section, opened);
    std::erase_if(rings, [](const Hollow::Path& ring) { return ring.size() >= 3; });
    rings.insert(rings.end(), opened.begin(), opened.end());
    return true;
}
