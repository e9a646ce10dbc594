// The cavity of a part on its layer: what the insets of its window leave, made fit for the grid that the strips build
// it on.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "geometry/polygon/rings_apart.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/wall/cavity_near_base.h"
#include "hollow/wall/hollow_worker.h"
#include "hollow/wall/narrow_parts.h"
#include "hollow/wall/ring_perimeter.h"
#include "hollow/wall/section_insets.h"
#include "hollow/wall/section_rings.h"

namespace {

using Inset = HollowLayerInfo::Inset;

// mm; a tip of the cavity whose sides stay this near each other, two grid units, for more than ten is cut back to
// where they lie that far apart.
constexpr double kNarrowTip = 2 / Hollow::kScale;
constexpr double kLongestNarrowTip = 10 / Hollow::kScale;

/// Narrower than one step of the grid on average: its two sides fall onto one line once the strips node it.
bool hasNoWidth(const Hollow::Path& ring) {
    return ring.size() >= 3 && 2 * std::abs(VexaMathHelper::area(ring)) < perimeterOf(ring) / Hollow::kScale;
}

/// The cavity's rings without detail finer than kFinestDetail; returns whether that dropped any point.
bool tidy(const ClipperLib::Paths& cavity, Hollow::Paths& rings) {
    Hollow::convertClipperPaths(cavity, rings);
    bool thinned = false;
    for (Hollow::Path& ring : rings) {
        // A tiny ring may be down to one or two points after this. It stays as one, the tip of the cavity, which the
        // strips on both sides of the layer close: two would have no inside, and leave a hole in both. So does a
        // hairline with no width on the grid, whose strips would run each of its sides twice the same way.
        const std::size_t points = ring.size();
        VexaMathHelper::removeRepeatedPnts(ring, Hollow::kFinestDetail);
        if (ring.size() == 2 || hasNoWidth(ring)) ring.resize(1);
        thinned |= ring.size() < points;
    }
    return thinned;
}

/// Where a tip of the cavity is narrower than the grid that the strips node it on for a stretch of its length, each of
/// the two strips that share the layer bends its sides into each other in a way of its own, by where its other layer
/// crosses them, and the two meet nowhere there. Cuts each such tip back to where its sides lie two grid units apart,
/// in the path that both strips take; every other corner stays as it is.
void cutBackSharpTips(Hollow::Path& ring) {
    const std::size_t n = ring.size();
    if (n < 3) return;
    const bool counterClockwise = VexaMathHelper::area(ring) > 0;
    Hollow::Path cut;
    cut.reserve(n + 2);
    for (std::size_t i = 0; i < n; ++i) {
        const DVector2D corner(ring[i]);
        const DVector2D back = DVector2D(ring[(i + n - 1) % n]) - corner;
        const DVector2D on = DVector2D(ring[(i + 1) % n]) - corner;
        const double turn = DVector2D::crossProduct(on, back);  // > 0 where the inside lies between the sides
        const double along = DVector2D::dotProduct(on, back);
        // Half the angle at the tip, by its tangent: the sides lie about w apart at w / (2 tan) from the tip.
        const double halfTan =
            along > 0 && (turn > 0) == counterClockwise ? std::abs(turn) / (along + back.length() * on.length()) : 1;
        const double reach = kNarrowTip / (2 * halfTan);
        if (reach <= kLongestNarrowTip || reach >= back.length() || reach >= on.length()) {
            cut.push_back(ring[i]);
            continue;
        }
        for (const DVector2D& side : {back, on}) cut.emplace_back(FVector2D(corner + side * (reach / side.length())));
    }
    ring.swap(cut);
}

/// What is left of the rings where a disc kNarrowestCavity wide fits.
ClipperLib::Paths roomyPart(const ClipperLib::Paths& rings) {
    const ClipperLib::Paths eroded = offsetBy(rings, Hollow::kScale * (-Hollow::kNarrowestCavity / 2));
    return eroded.empty() ? eroded : offsetBy(eroded, Hollow::kScale * (Hollow::kNarrowestCavity / 2));
}

/// The cavity that a window of insets leaves, lowest first: the one at `centre`, cut by both ends, then by the rest.
ClipperLib::Paths cavityOf(const std::vector<const Inset*>& insets, int centre) {
    ClipperLib::Paths cavity = insets[centre]->paths;
    const auto clipBy = [&](int position) {
        if (!cavity.empty()) cavity = combined(cavity, insets[position]->paths, ClipperLib::ctIntersection);
    };
    const int front = static_cast<int>(insets.size()) - 1;
    clipBy(0);
    clipBy(front);
    for (int position = 1; position < front; ++position) {
        if (position != centre) clipBy(position);
    }
    return cavity;
}

double lengthOf(const ClipperLib::Path& ring) {
    double length = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const ClipperLib::IntPoint& a = ring[i];
        const ClipperLib::IntPoint& b = ring[(i + 1) % ring.size()];
        length += std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
    }
    return length;
}

// Grid units: the narrowest cavity that the grid holds. Noding rounds a point of each side of a narrower one by up to a
// unit, each towards the other, where the two may land on one point; the strips then run the two sides as one.
constexpr double kHairline = 3;

/// Narrower than kHairline on average: twice its area is what it is wide times its length, both ways round.
bool isHairline(const ClipperLib::Path& ring) {
    return 2 * std::abs(ClipperLib::Area(ring)) < kHairline * lengthOf(ring);
}

/// Grid units. Where rings lie this far apart along x at the heights of their corners, no two edges are ever rounded
/// onto one point as the union sweeps them: split where it touches itself or not, the union is then the same.
constexpr int kUnionGap = 2;

/// Where rings overlap, as the strips will see them on the grid, or a hole reaches out of its ring, the rings become
/// what they cover: the region that more of them wind round counter-clockwise than clockwise.
void uniteOverlapping(Hollow::Paths& rings) {
    std::vector<std::vector<PairInt>> grid;
    ClipperLib::Paths onGrid;
    double windingArea = 0;
    for (const Hollow::Path& ring : rings) {
        if (ring.size() < 3) continue;
        std::vector<PairInt>& corners = grid.emplace_back();
        ClipperLib::Path& path = onGrid.emplace_back();
        for (const FVector2D& point : ring) {
            const PairInt p = corners.emplace_back(toGridKeepingLaid(point, Hollow::kScale));
            path.emplace_back(p.x, p.y);
        }
        windingArea += ClipperLib::Area(path);
    }
    const auto areaOf = [](const ClipperLib::Paths& paths) {
        double area = 0;
        for (const ClipperLib::Path& path : paths) area += ClipperLib::Area(path);
        return area;
    };
    // Areas of grid rings are exact: rings that neither overlap nor cross cover what they wind round. The union made
    // strictly simple, split where it touches itself, takes time that grows with the square of a ring's corners; where
    // the rings lie apart, it covers what the plain union covers, which is quicker to make.
    ClipperLib::Paths covered;
    if (ringsLieApart(grid, kUnionGap)) {
        ClipperLib::Clipper uniting;
        uniting.AddPaths(onGrid, ClipperLib::ptSubject, /*closed=*/true);
        uniting.Execute(ClipperLib::ctUnion, covered, ClipperLib::pftPositive, ClipperLib::pftPositive);
        if (areaOf(covered) == windingArea) return;
    }
    ClipperLib::SimplifyPolygons(onGrid, covered, ClipperLib::pftPositive);
    if (areaOf(covered) == windingArea) return;
    // Where a ring ran back over itself, the union may leave a hairline of it: no cavity, as the grid cannot hold it.
    std::erase_if(covered, isHairline);

    std::erase_if(rings, [](const Hollow::Path& ring) { return ring.size() >= 3; });
    Hollow::Paths converted;
    Hollow::convertClipperPaths(covered, converted);
    rings.insert(rings.end(), converted.begin(), converted.end());
}

/// Whether every piece of the cavity holds a disc kNarrowestCavity wide, as far as its area tells: where none fits,
/// each point lies within half that width of a ring, in a band no larger than that width times the rings' length and
/// a disc at each ring. Holes are taken from every piece at once, which only ever says no too often.
bool surelyRoomy(const ClipperLib::Paths& cavity) {
    const double width = Hollow::kScale * Hollow::kNarrowestCavity;
    const double disc = std::numbers::pi * width * width / 4;
    double holeArea = 0, holeBand = 0;
    for (const ClipperLib::Path& ring : cavity) {
        const double area = ClipperLib::Area(ring);
        if (area >= 0) continue;
        holeArea -= area;
        holeBand += width * lengthOf(ring) + disc;
    }
    return std::ranges::all_of(cavity, [&](const ClipperLib::Path& ring) {
        const double area = ClipperLib::Area(ring);
        return area < 0 || area - holeArea > width * lengthOf(ring) + disc + holeBand;
    });
}

/// The cavity of the layer `steps` below (`side` -1) or above (+1), from the sections of this window: that layer's
/// window but for its far end, which lies beyond this one.
ClipperLib::Paths neighbourCavity(const HollowPart& part, int centre, const std::vector<float>& profile,
                                  double longestChord, int side, int steps = 1) {
    const int first = side < 0 ? 0 : steps;
    const int last = static_cast<int>(part.insets.size()) - 1 - (side < 0 ? steps : 0);
    std::vector<Inset> insets;
    insets.reserve(last - first + 1);
    std::vector<const Inset*> window;
    const std::vector<const Inset*>& known = part.neighbourInsets[side < 0 ? 0 : 1];
    for (int i = first; i <= last; ++i) {
        if (steps == 1 && i < std::ssize(known) && known[i]) {
            window.push_back(known[i]);
            continue;
        }
        Inset& inset = insets.emplace_back(Inset{part.insets[i]->contours, profile[i - side * steps]});
        computeInset(*part.layers[i], inset, longestChord);
        window.push_back(&inset);
    }
    return cavityOf(window, centre + side * steps - first);
}

/// Leaves out each piece of the cavity that has no room of its own, but where it ends over a roomy piece of the layer
/// below or above: `cavityBeside(side)` gives the cavity there, with `side` -1 or +1.
template <class CavityBeside>
void leaveOutWhatHasNoRoom(ClipperLib::Paths& cavity, const CavityBeside& cavityBeside) {
    if (cavity.empty() || surelyRoomy(cavity)) return;
    std::vector<ClipperLib::Paths> pieces = piecesOf(cavity, ClipperLib::pftEvenOdd);

    ClipperLib::Paths roomy, thin;
    for (ClipperLib::Paths& piece : pieces) {
        ClipperLib::Paths& to =
            offsetBy(piece, Hollow::kScale * (-Hollow::kNarrowestCavity / 2)).empty() ? thin : roomy;
        to.insert(to.end(), piece.begin(), piece.end());
    }
    if (thin.empty()) return;

    ClipperLib::Paths wide;
    for (const int side : {-1, 1}) {
        wide = combined(wide, roomyPart(cavityBeside(side)), ClipperLib::ctUnion);
    }
    const ClipperLib::Paths endsOverWide = combined(thin, wide, ClipperLib::ctIntersection);
    cavity = combined(roomy, endsOverWide, ClipperLib::ctUnion);
}

/// How far (mm) the point lies inside the cavity: negative outside, 0 on one of its rings.
double depthIn(const ClipperLib::Paths& cavity, const FVector2D& point) {
    const DVector2D at = DVector2D(point) * Hollow::kScale;
    const ClipperLib::IntPoint grid(std::llround(at.x), std::llround(at.y));
    double nearest = std::numeric_limits<double>::infinity();
    int windings = 0;
    for (const ClipperLib::Path& ring : cavity) {
        windings += ClipperLib::PointInPolygon(grid, ring) != 0;
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const DVector2D a(static_cast<double>(ring[k].X), static_cast<double>(ring[k].Y));
            const ClipperLib::IntPoint& next = ring[(k + 1) % ring.size()];
            const DVector2D ab = DVector2D(static_cast<double>(next.X), static_cast<double>(next.Y)) - a;
            const double along =
                std::clamp(DVector2D::dotProduct(at - a, ab) / std::max(ab.lengthSquared(), 1.0), 0.0, 1.0);
            nearest = std::min(nearest, (at - a - ab * along).length());
        }
    }
    return (windings % 2 == 1 ? nearest : -nearest) / Hollow::kScale;
}

/// Leaves out each tip of one point that does not end the cavity as a pointed end does, over a piece of the layer
/// beside it that narrows to the tip layer by layer: the tip lies in that piece, away from its side, and in the cavity
/// of the layer beyond as well, as far as this window tells it. Elsewhere the strip on the far side of that piece may
/// lay it flat round the tip, and the strip to the tip rises from it only there: what lies between the two is a pocket
/// that nothing opens, as at the side of a cavity whose top is a thin arch. Without the tip the piece ends flat, as a
/// section that tidying takes down to a point bounds nothing. `cavityAt(side, steps)` gives the cavity `steps` layers
/// below (`side` -1) or above (+1).
template <class CavityAt>
void leaveOutTipsOffPointedEnds(Hollow::Paths& rings, const CavityAt& cavityAt) {
    if (std::ranges::none_of(rings, [](const Hollow::Path& ring) { return ring.size() == 1; })) return;
    std::array<std::optional<ClipperLib::Paths>, 4> known;  // one and two layers below, then above
    const auto cavity = [&](int side, int steps) -> const ClipperLib::Paths& {
        std::optional<ClipperLib::Paths>& found = known[(side < 0 ? 0 : 2) + steps - 1];
        if (!found) found = cavityAt(side, steps);
        return *found;
    };
    // mm; a grid unit, as a tip on a ring of the piece is noded onto it
    constexpr double kOnTheRing = 1 / Hollow::kScale;
    std::erase_if(rings, [&](const Hollow::Path& ring) {
        if (ring.size() != 1) return false;
        bool endsAPiece = false, pointed = true;
        for (const int side : {-1, 1}) {
            const double depth = depthIn(cavity(side, 1), ring.front());
            if (depth < -kOnTheRing) continue;
            endsAPiece = true;
            pointed &= depth > Hollow::kFinestDetail && depthIn(cavity(side, 2), ring.front()) >= -kOnTheRing;
        }
        return endsAPiece && !pointed;
    });
}

/// The final paths of a cavity, as the strips on both sides of its layer can build them on the grid: tidied of detail
/// finer than kFinestDetail and sampled every `spacing` mm, as every final path is, and rid of what is narrower than
/// the grid, whose sides the strips would node through each other, each in a way of its own. That is, in this order:
/// pieces with no room of their own, rings that tidying leaves without an inside, needles and tongues off a roomy
/// piece, tips of one point that end no pointed end, tips whose sides stay within two grid units of each other, and
/// rings that thinning made overlap.
template <class CavityAt>
void finalPathsOnTheGrid(ClipperLib::Paths cavity, const CavityAt& cavityAt, double spacing, Hollow::Paths& out) {
    leaveOutWhatHasNoRoom(cavity, [&](int side) { return cavityAt(side, 1); });
    bool thinned = tidy(cavity, out);
    // Tidying may make a needle, as a sharp tip, or only ruin one: where there is one, it goes before tidying as well
    // as after.
    if (leaveOutTidiedPartsTooNarrowForTheGrid(out, Hollow::kNarrowestCavity * Hollow::kScale)) {
        leaveOutPartsTooNarrowForTheGrid(cavity, Hollow::kNarrowestCavity * Hollow::kScale);
        tidy(cavity, out);
        leaveOutTidiedPartsTooNarrowForTheGrid(out, Hollow::kNarrowestCavity * Hollow::kScale);
        thinned = true;
    }
    leaveOutTipsOffPointedEnds(out, cavityAt);
    Hollow::Path sampled;
    for (Hollow::Path& path : out) {
        cutBackSharpTips(path);
        VexaMathHelper::samplePath(path, spacing, sampled);
        path.swap(sampled);
    }
    // Thinning moves a side by up to kFinestDetail, so two rings of the cavity that came closer than that may now
    // overlap, and the walls round them would cross. Sampling only adds points on the sides.
    if (thinned) uniteOverlapping(out);
}

}  // namespace

void Hollow::genCurFinalPaths(const HollowPart& part, Paths& out) const {
    const auto cavityAt = [&](int side, int steps) {
        // Over an open bottom no layer lies below: the window's copies of the first layer there are no layer of their
        // own, and a piece of the cavity with no room ends over nothing roomy.
        if (side < 0 && part.onOpenBottom) return ClipperLib::Paths();
        return neighbourCavity(part, subSteps_, offsetProfile, finalSpacing() * kScale, side, steps);
    };
    finalPathsOnTheGrid(cavityOf(part.insets, subSteps_), cavityAt, finalSpacing(), out);
    if (part.cavityBelow) keepWhatGoesOnFrom(*part.cavityBelow, out);
}

void Hollow::convertClipperPaths(const ClipperLib::Paths& in, Paths& out) {
    out.clear();
    for (const ClipperLib::Path& path : in) {
        Path& converted = out.emplace_back();
        for (const ClipperLib::IntPoint& point : path) {
            converted.emplace_back(DVector2D(static_cast<double>(point.X), static_cast<double>(point.Y)) / kScale);
        }
    }
}
