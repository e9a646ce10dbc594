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
// Grid units: a tip whose sides stay this near each other for more than this long is a needle, as it is where the
// final paths' tips are cut back.
constexpr double kNeedleWidth = 2;
constexpr double kNeedleLength = 10;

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

double areaOf(const ClipperLib::Paths& rings) {
    double area = 0;
    for (const ClipperLib::Path& ring : rings) area += ClipperLib::Area(ring);
    return area;
}

/// Whether a corner of the piece is so sharp that its sides stay within kNeedleWidth of each other for more than
/// kNeedleLength: cutting back such a tip to where they lie that far apart leaves what is behind it as narrow.
bool hasNeedle(const ClipperLib::Paths& piece) {
    for (const ClipperLib::Path& ring : piece) {
        const std::size_t n = ring.size();
        for (std::size_t i = 0; i < n; ++i) {
            const ClipperLib::IntPoint& corner = ring[i];
            const ClipperLib::IntPoint& before = ring[(i + n - 1) % n];
            const ClipperLib::IntPoint& after = ring[(i + 1) % n];
            const double backX = static_cast<double>(before.X - corner.X),
                         backY = static_cast<double>(before.Y - corner.Y);
            const double onX = static_cast<double>(after.X - corner.X), onY = static_cast<double>(after.Y - corner.Y);
            // The piece lies left of its rings, holes included: between the sides where the corner turns left.
            const double turn = onX * backY - onY * backX;
            const double along = onX * backX + onY * backY;
            if (turn <= 0 || along <= 0) continue;
            const double halfTan = turn / (along + std::hypot(backX, backY) * std::hypot(onX, onY));
            if (kNeedleWidth / (2 * halfTan) > kNeedleLength) return true;
        }
    }
    return false;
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
        if (narrowHere) {
            ClipperLib::Paths opened = combined(piece, kept, ClipperLib::ctIntersection, ClipperLib::pftPositive);
            backOntoCorners(piece, opened);
            // A piece with no room of its own keeps its corners but where one of them is a needle off a wider part; a
            // piece that is mostly narrow is the tip or ridge where the cavity ends, and stays whole.
            const bool needleOff = hasNeedle(piece) && 2 * areaOf(opened) >= areaOf(piece);
            if (needleOff || !offsetBy(piece, -roomyWidth / 2).empty()) {
                piece.swap(opened);
                changed = true;
            }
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
            const PairInt p = toGridKeepingLaid(point, Hollow::kScale);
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
