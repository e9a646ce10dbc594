// The sections of a window, and the cavity that they leave.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <mutex>
#include <numbers>
#include <numeric>
#include <optional>
#include <span>

#include "driver/parallel_for.h"
#include "geometry/polygon/rings_apart.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/dig_empty_base.h"
#include "hollow/wall/hollow_worker.h"
#include "hollow/wall/narrow_parts.h"
#include "hollow/wall/section_rings.h"
#include "slicing/contour/xy_path.h"
#include "slicing/layer/slicer_element.h"

namespace {

using Inset = HollowLayerInfo::Inset;

constexpr double kMiterLimit = 2;
constexpr double kArcTolerance = 0.25;  // grid units
constexpr float kTipWidth = 0.02f;      // mm; four steps of the grid that cuts are snapped to
constexpr float kFinestDetail = 0.1f;   // mm, in a final path
// mm. A piece of the cavity that is nowhere this wide has no room of its own: tidying folds its sides over each other,
// and the strips to a neighbour as thin cross it. It stays only where it ends over a roomy neighbour, as a tip or a
// ridge does.
constexpr double kNarrowestCavity = 2 * kFinestDetail;
// mm; a tip of the cavity whose sides stay this near each other, two grid units, for more than ten is cut back to
// where they lie that far apart.
constexpr double kNarrowTip = 2 / Hollow::kScale;
constexpr double kLongestNarrowTip = 10 / Hollow::kScale;
// mm. A point of a section whose cut, before the slicer rounds it, lies this near the line between the corners on
// either side is no corner of the model's section: the cut passes there from one face of a flat side to the next.
// Rounded, it lies off that side by up to a step of each grid, a different way on every layer. Well above a float's
// error on a model a metre wide, well below a grid unit.
constexpr double kOnStraightSide = 0.0002;
// Grid units. A contour point this near the chord of its neighbours is in line with them, as far as slicing knows
// where it lies; the many such points that a finely cut surface leaves would only slow the offset. A chord no longer
// than the spacing of a final path's points leaves that path's sides as short as they were, so that sampling adds no
// run of points in line, which the strips on both sides of a layer would node apart.
constexpr double kFlatWithinSnap = XYPath::kSnapStep * Hollow::kScale;

/// Where the cuts of a layer were before the slicer rounded them, by the point of our grid that they went to. Several
/// places may go to one grid point: where a sliver of a face between two others is cut, its own cut is too short to
/// keep, and the grid point stands for the short piece of the section between the ends of its neighbours' cuts.
class CutPlaces {
public:
    void add(const FVector2D& rounded, const FVector2D& exact) {
        places_.push_back({VexaMathHelper::pntKey(toGrid(rounded, Hollow::kScale)), DVector2D(exact)});
    }
    /// Once all are added.
    void sort() {
        std::ranges::sort(places_, [](const Place& a, const Place& b) {
            return a.key != b.key ? a.key < b.key : a.at.x != b.at.x ? a.at.x < b.at.x : a.at.y < b.at.y;
        });
        // The ends of two faces that meet along an edge are one place.
        keys_.clear();
        at_.clear();
        for (const Place& place : places_) {
            if (!keys_.empty() && keys_.back() == place.key && (at_.back() - place.at).length() <= kOnStraightSide)
                continue;
            keys_.push_back(place.key);
            at_.push_back(place.at);
        }
        places_ = {};
    }
    /// Every place that went to the grid point; none where no cut did.
    std::span<const DVector2D> of(const PairInt& onGrid) const {
        const std::uint64_t key = VexaMathHelper::pntKey(onGrid);
        const auto [first, last] = std::ranges::equal_range(keys_, key);
        return {at_.begin() + (first - keys_.begin()), at_.begin() + (last - keys_.begin())};
    }

private:
    struct Place {
        std::uint64_t key;
        DVector2D at;
    };
    std::vector<Place> places_;
    std::vector<std::uint64_t> keys_;
    std::vector<DVector2D> at_;
};

/// The directions from an origin of the lines that pass within kOnStraightSide of every point given, as angles from a
/// first direction, for points that go on away from the origin along it.
class Sleeve {
public:
    explicit Sleeve(const DVector2D& origin) : origin_(origin) {}
    /// Whether the line from the origin to `point` passes by every point given so far.
    bool reaches(const DVector2D& point) {
        const std::optional<double> angle = angleOf(point);
        // The walk along a side adds next the point it asked about: its angle is the same then.
        if (started_) asked_ = {point, angle.value_or(0), angle.has_value(), true};
        return angle && *angle >= low_ && *angle <= high_;
    }
    /// Narrows the directions to those that pass by `point`; false where none is left.
    bool add(const DVector2D& point) {
        const DVector2D towards = point - origin_;
        const double distance = towards.length();
        if (!started_) along_ = towards / std::max(distance, kOnStraightSide), started_ = true;
        const bool known = asked_.valid && asked_.point == point;
        const std::optional<double> angle =
            known ? (asked_.ahead ? std::optional(asked_.angle) : std::nullopt) : angleOf(point);
        asked_.valid = false;
        if (!angle) return false;
        const double spread =
            distance <= kOnStraightSide ? std::numbers::pi / 2 : std::asin(kOnStraightSide / distance);
        low_ = std::max(low_, *angle - spread);
        high_ = std::min(high_, *angle + spread);
        reach_ = DVector2D::dotProduct(towards, along_);
        return low_ <= high_;
    }

private:
    /// None for a point that does not lie further along than the last one given.
    std::optional<double> angleOf(const DVector2D& point) const {
        const DVector2D towards = point - origin_;
        if (!started_) return 0.0;
        const double ahead = DVector2D::dotProduct(towards, along_);
        if (!(ahead > reach_)) return std::nullopt;
        return std::atan2(DVector2D::crossProduct(along_, towards), ahead);
    }

    struct Asked {
        DVector2D point;
        double angle = 0;
        bool ahead = false;  // whether `point` lay further along, and `angle` is its angle
        bool valid = false;
    };

    DVector2D origin_;
    DVector2D along_;
    bool started_ = false;  // once a first point set `along_`
    Asked asked_;           // the last point that `reaches` was asked about, valid until the next `add`
    double low_ = -std::numbers::pi / 2, high_ = std::numbers::pi / 2;
    double reach_ = 0;
};

/// For each point of the ring, whether it lies on a straight side of the model's section between the corners around
/// it, where its cut was: it is no corner, and only rounding put it off the side. A point that stands for several
/// places of the cut lies on the side where all of them do. The choice starts at the lowest corner, so that the same
/// section gets the same corners on every layer.
std::vector<bool> pointsOnStraightSides(const std::vector<PairInt>& ring, const CutPlaces& cuts) {
    const std::size_t n = ring.size();
    std::vector<bool> inLine(n, false);
    if (n < 4) return inLine;
    // The places of each point in the order that the ring passes them, along the chord of its neighbours.
    std::vector<std::span<const DVector2D>> cut(n);
    std::deque<std::vector<DVector2D>> ordered;
    for (std::size_t i = 0; i < n; ++i) {
        cut[i] = cuts.of(ring[i]);
        if (cut[i].size() < 2) continue;
        const PairInt &a = ring[(i + n - 1) % n], &b = ring[(i + 1) % n];
        const DVector2D along(b.x - a.x, b.y - a.y);
        std::vector<DVector2D>& places = ordered.emplace_back(cut[i].begin(), cut[i].end());
        std::ranges::sort(places, {}, [&](const DVector2D& p) { return DVector2D::dotProduct(p, along); });
        cut[i] = places;
    }
    const auto known = [&](std::size_t i) { return !cut[i % n].empty(); };
    const auto onGrid = [&](std::size_t i) {
        return DVector2D(ring[i].x / Hollow::kScale, ring[i].y / Hollow::kScale);
    };
    // A side leaves a point at its last place and comes to the next at its first.
    const auto leaving = [&](std::size_t i) {
        i %= n;
        return known(i) ? cut[i].back() : onGrid(i);
    };
    const auto arriving = [&](std::size_t i) {
        i %= n;
        return known(i) ? cut[i].front() : onGrid(i);
    };
    const auto passes = [&](Sleeve& sleeve, std::size_t i) {
        return std::ranges::all_of(cut[i % n], [&](const DVector2D& place) { return sleeve.add(place); });
    };
    // A corner at least: a point whose cut is not known, or lies off the line between its neighbours.
    const auto isCorner = [&](std::size_t i) {
        Sleeve sleeve(leaving(i + n - 1));
        return !known(i) || !passes(sleeve, i) || !sleeve.reaches(arriving(i + 1));
    };
    std::optional<std::size_t> start;
    for (std::size_t i = 0; i < n; ++i) {
        const auto lower = [&](std::size_t a, std::size_t b) {
            return ring[a].y != ring[b].y ? ring[a].y < ring[b].y : ring[a].x < ring[b].x;
        };
        if ((!start || lower(i, *start)) && isCorner(i)) start = i;  // the cheaper test first
    }
    // A ring without a corner curves evenly all round: it stays as it is.
    if (!start) return inLine;

    std::size_t corners = 0;
    for (std::size_t from = 0; from < n; ++corners) {
        Sleeve sleeve(leaving(*start + from));
        std::size_t to = from + 1;
        while (to < n && known(*start + to) && passes(sleeve, *start + to) &&
               sleeve.reaches(arriving(*start + to + 1))) {
            ++to;
        }
        for (std::size_t i = from + 1; i < to; ++i) inLine[(*start + i) % n] = true;
        from = to;
    }
    if (corners < 3) inLine.assign(n, false);
    return inLine;
}

float perimeterOf(const Hollow::Path& ring) {
    float length = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) length += ring[i].distanceToPoint(ring[(i + 1) % ring.size()]);
    return length;
}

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
        VexaMathHelper::removeRepeatedPnts(ring, kFinestDetail);
        if (ring.size() == 2 || hasNoWidth(ring)) ring.resize(1);
        thinned |= ring.size() < points;
    }
    return thinned;
}

/// The section's chains, closed or joined closed, on the grid.
PathBoolOp::GridRings chainsOf(const XYPath::Segments& segments) {
    Hollow::Paths chains;
    PathBoolOp::GridRings rings;
    if (segments.empty() || !XYPath::segsToPath(segments, chains, FVector2D(), /*joinOpen=*/true)) return rings;
    for (const Hollow::Path& chain : chains) {
        std::vector<PairInt>& ring = rings.emplace_back();
        for (const FVector2D& point : chain) ring.push_back(toGrid(point, Hollow::kScale));
    }
    return rings;
}

/// Appends the union of `rings` to `out`, and to `inLine` which of each ring's points lie on a straight side.
void unite(const PathBoolOp::GridRings& rings, const CutPlaces& cuts, PathBoolOp& boolOp, Hollow::Paths& out,
           std::vector<std::vector<bool>>& inLine) {
    if (rings.empty()) return;
    boolOp.unionOpInt(rings, PathBoolOpRetainMethod::Union, /*filter=*/false, 0.05f, 0.05f);
    Hollow::Paths united;
    boolOp.getResultPaths(united);
    out.insert(out.end(), united.begin(), united.end());
    for (const std::vector<PairInt>& ring : boolOp.rings) inLine.push_back(pointsOnStraightSides(ring, cuts));
}

void chainAndUnite(const XYPath::Segments& segments, const CutPlaces& cuts, PathBoolOp& boolOp, Hollow::Paths& out,
                   std::vector<std::vector<bool>>& inLine) {
    unite(chainsOf(segments), cuts, boolOp, out, inLine);
}

ClipperLib::Paths clipperPathsOf(const PathBoolOp::GridRings& rings) {
    ClipperLib::Paths paths;
    for (const std::vector<PairInt>& ring : rings) {
        ClipperLib::Path& path = paths.emplace_back();
        for (const PairInt& point : ring) path.emplace_back(point.x, point.y);
    }
    return paths;
}

/// Whether what two shells' chains wind round shares more than a sliver: a piece that is on average wider than a step
/// of the cut's snapping. Chains of two shells that snapping only laid side by side share at most a sliver; a shell
/// round a void of another, or one that faces inward round a cavity of another, shares its whole inside.
bool overlapInArea(const PathBoolOp::GridRings& a, const PathBoolOp::GridRings& b) {
    if (a.empty() || b.empty()) return false;
    ClipperLib::Clipper clipper;
    clipper.AddPaths(clipperPathsOf(a), ClipperLib::ptSubject, /*closed=*/true);
    clipper.AddPaths(clipperPathsOf(b), ClipperLib::ptClip, /*closed=*/true);
    ClipperLib::Paths shared;
    clipper.Execute(ClipperLib::ctIntersection, shared, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    const double snapStep = XYPath::kSnapStep * Hollow::kScale;
    return std::ranges::any_of(shared, [&](const ClipperLib::Path& piece) {
        double perimeter = 0;
        for (std::size_t k = 0; k < piece.size(); ++k) {
            const ClipperLib::IntPoint& from = piece[k];
            const ClipperLib::IntPoint& to = piece[(k + 1) % piece.size()];
            perimeter += std::hypot(static_cast<double>(to.X - from.X), static_cast<double>(to.Y - from.Y));
        }
        return std::abs(ClipperLib::Area(piece)) > snapStep * perimeter / 2;
    });
}

/// The section's rings, each shell's united on its own: snapping the cut to its grid lays the sides of two shells
/// that lie closer than a step of it onto one line, and one union would make one solid of them, with one cavity
/// through the faces between them. Shells whose chains overlap in area are united together, as one solid.
void chainAndUniteByShell(const XYPath::Segments& segments, std::span<const int> shellOf, const CutPlaces& cuts,
                          PathBoolOp& boolOp, Hollow::Paths& out, std::vector<std::vector<bool>>& inLine) {
    std::vector<int> shells(shellOf.begin(), shellOf.end());
    std::ranges::sort(shells);
    shells.erase(std::unique(shells.begin(), shells.end()), shells.end());
    if (shells.size() < 2) {
        chainAndUnite(segments, cuts, boolOp, out, inLine);
        return;
    }
    std::vector<XYPath::Segments> own(shells.size());
    for (std::size_t k = 0; k < segments.size(); ++k) {
        own[std::ranges::lower_bound(shells, shellOf[k]) - shells.begin()].push_back(segments[k]);
    }
    std::vector<PathBoolOp::GridRings> chains(shells.size());
    std::vector<GridBox> boxes(shells.size());
    for (std::size_t g = 0; g < shells.size(); ++g) {
        chains[g] = chainsOf(own[g]);
        for (const std::vector<PairInt>& ring : chains[g]) boxes[g].takeIn(ring);
    }

    std::vector<std::size_t> joined(shells.size());
    std::iota(joined.begin(), joined.end(), 0);
    const auto rootOf = [&](std::size_t g) {
        while (joined[g] != g) g = joined[g] = joined[joined[g]];
        return g;
    };
    for (std::size_t g = 0; g < shells.size(); ++g) {
        for (std::size_t h = g + 1; h < shells.size(); ++h) {
            if (!boxes[g].overlaps(boxes[h]) || rootOf(g) == rootOf(h)) continue;
            if (overlapInArea(chains[g], chains[h])) joined[rootOf(h)] = rootOf(g);
        }
    }
    for (std::size_t g = 0; g < shells.size(); ++g) {
        if (rootOf(g) != g) continue;
        PathBoolOp::GridRings together;
        for (std::size_t h = 0; h < shells.size(); ++h) {
            if (rootOf(h) == g) together.insert(together.end(), chains[h].begin(), chains[h].end());
        }
        unite(together, cuts, boolOp, out, inLine);
    }
}

/// The ring from corner to corner without the points that `inLine` marks, starting at its lowest point: the same ring
/// on every layer of a prism, whichever faces each layer cuts and wherever the slicer starts the ring. A side keeps no
/// point between its corners: how many the cut gave it depends on where the layer's rounding fell, and the final path
/// is sampled by its corners alone.
void straightenSides(ClipperLib::Path& ring, const std::vector<bool>& inLine) {
    const std::size_t n = ring.size();
    if (n < 3) return;
    if (inLine.size() == n && std::ranges::find(inLine, false) != inLine.end()) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!inLine[i]) ring[kept++] = ring[i];
        }
        ring.resize(kept);
    }
    // The offset's rounding depends on where a ring starts, and the slicer starts it anywhere.
    const auto lowest =
        std::ranges::min_element(ring, [](const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b) {
            return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
        });
    std::rotate(ring.begin(), lowest, ring.end());
}

/// The contour's points, truncated to the wall's grid.
ClipperLib::Path onGrid(const Hollow::Path& contour) {
    ClipperLib::Path path;
    for (const FVector2D& point : contour) {
        const PairInt p = toGrid(point, Hollow::kScale);
        path.emplace_back(p.x, p.y);
    }
    return path;
}

/// The contour on the grid as it goes into an offset, at any distance: its straight sides rid of the points that
/// slicing put off them, and of points in line with their neighbours. `spacing`, grid units: the most that two points
/// of a final path lie apart; no point is dropped for a longer chord, but for those on a straight side.
ClipperLib::Path insetSource(const HollowLayerInfo& layer, std::size_t contour, double spacing) {
    ClipperLib::Path path = onGrid(layer.paths[contour]);
    straightenSides(path, contour < layer.inLine.size() ? layer.inLine[contour] : std::vector<bool>());
    VexaMathHelper::removeRepeatedPnts(path, 1);
    VexaMathHelper::dropPointsNearChords(path, kFlatWithinSnap, spacing);
    return path;
}

/// Fills the inset's paths; returns how many points went into the offset. `spacing` as for `insetSource`, for a layer
/// whose sources were not made when it was sliced.
std::size_t computeInset(const HollowLayerInfo& layer, Inset& inset, double spacing) {
    if (inset.distance == 0) {
        for (const int contour : inset.contours) inset.paths.push_back(onGrid(layer.paths[contour]));
        return 0;
    }

    std::size_t points = 0;
    ClipperLib::ClipperOffset offset(kMiterLimit, kArcTolerance);
    const bool prepared = layer.insetSources.size() == layer.paths.size();
    ClipperLib::Path path;
    for (const int contour : inset.contours) {
        if (prepared) {
            path.clear();
            for (const PairInt& point : layer.insetSources[contour]) path.emplace_back(point.x, point.y);
        } else {
            path = insetSource(layer, contour, spacing);
        }
        points += path.size();
        offset.AddPath(path, ClipperLib::jtSquare, ClipperLib::etClosedPolygon);
    }
    offset.Execute(inset.paths, Hollow::kScale * -inset.distance);
    return points;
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
    const ClipperLib::Paths eroded = offsetBy(rings, Hollow::kScale * (-kNarrowestCavity / 2));
    return eroded.empty() ? eroded : offsetBy(eroded, Hollow::kScale * (kNarrowestCavity / 2));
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
    const double width = Hollow::kScale * kNarrowestCavity;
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

/// The cavity of the layer below (`side` -1) or above (+1), from the sections of this window: the neighbour's window
/// but for its far end.
ClipperLib::Paths neighbourCavity(const HollowPart& part, int centre, const std::vector<float>& profile,
                                  double longestChord, int side) {
    const int first = side < 0 ? 0 : 1;
    const int last = static_cast<int>(part.insets.size()) - (side < 0 ? 2 : 1);
    std::vector<Inset> insets;
    insets.reserve(last - first + 1);
    std::vector<const Inset*> window;
    const std::vector<const Inset*>& known = part.neighbourInsets[side < 0 ? 0 : 1];
    for (int i = first; i <= last; ++i) {
        if (i < std::ssize(known) && known[i]) {
            window.push_back(known[i]);
            continue;
        }
        Inset& inset = insets.emplace_back(Inset{part.insets[i]->contours, profile[i - side]});
        computeInset(*part.layers[i], inset, longestChord);
        window.push_back(&inset);
    }
    return cavityOf(window, centre + side - first);
}

/// Leaves out each piece of the cavity that has no room of its own, but where it ends over a roomy piece of the layer
/// below or above: `cavityBeside(side)` gives the cavity there, with `side` -1 or +1.
template <class CavityBeside>
void leaveOutWhatHasNoRoom(ClipperLib::Paths& cavity, const CavityBeside& cavityBeside) {
    if (cavity.empty() || surelyRoomy(cavity)) return;
    std::vector<ClipperLib::Paths> pieces = piecesOf(cavity, ClipperLib::pftEvenOdd);

    ClipperLib::Paths roomy, thin;
    for (ClipperLib::Paths& piece : pieces) {
        ClipperLib::Paths& to = offsetBy(piece, Hollow::kScale * (-kNarrowestCavity / 2)).empty() ? thin : roomy;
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

/// The final paths of a cavity, as the strips on both sides of its layer can build them on the grid: tidied of detail
/// finer than kFinestDetail and sampled every `spacing` mm, as every final path is, and rid of what is narrower than
/// the grid, whose sides the strips would node through each other, each in a way of its own. That is, in this order:
/// pieces with no room of their own, rings that tidying leaves without an inside, needles and tongues off a roomy
/// piece, tips whose sides stay within two grid units of each other, and rings that thinning made overlap.
template <class CavityBeside>
void finalPathsOnTheGrid(ClipperLib::Paths cavity, const CavityBeside& cavityBeside, double spacing,
                         Hollow::Paths& out) {
    leaveOutWhatHasNoRoom(cavity, cavityBeside);
    bool thinned = tidy(cavity, out);
    // Tidying may make a needle, as a sharp tip, or only ruin one: where there is one, it goes before tidying as well
    // as after.
    if (leaveOutTidiedPartsTooNarrowForTheGrid(out, kNarrowestCavity * Hollow::kScale)) {
        leaveOutPartsTooNarrowForTheGrid(cavity, kNarrowestCavity * Hollow::kScale);
        tidy(cavity, out);
        leaveOutTidiedPartsTooNarrowForTheGrid(out, kNarrowestCavity * Hollow::kScale);
        thinned = true;
    }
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

std::uint64_t keyOf(const PairInt& point) { return VexaMathHelper::pntKey(point.x, point.y); }

/// The shells of the faces whose cut a contour keeps a point of: the union keeps the segments' ends where it keeps
/// them at all.
std::vector<std::vector<int>> shellsOfContours(const Hollow::Paths& contours,
                                               std::vector<std::pair<std::uint64_t, int>>& shellsAt) {
    std::ranges::sort(shellsAt);
    shellsAt.erase(std::unique(shellsAt.begin(), shellsAt.end()), shellsAt.end());
    std::vector<std::vector<int>> shells(contours.size());
    for (std::size_t contour = 0; contour < contours.size(); ++contour) {
        for (const FVector2D& point : contours[contour]) {
            // The union laid the contour from its grid points.
            const std::uint64_t key = keyOf(toGridKeepingLaid(point, Hollow::kScale));
            auto at = std::ranges::lower_bound(shellsAt, std::pair(key, std::numeric_limits<int>::min()));
            for (; at != shellsAt.end() && at->first == key; ++at) shells[contour].push_back(at->second);
        }
        std::ranges::sort(shells[contour]);
        shells[contour].erase(std::unique(shells[contour].begin(), shells[contour].end()), shells[contour].end());
    }
    return shells;
}

}  // namespace

int HollowLayerInfo::getParent(int contour) {
    int root = contour;
    while (parents[root] != root) root = parents[root];
    while (contour != root) contour = std::exchange(parents[contour], root);
    return root;
}

void HollowLayerInfo::genPaToChilds() {
    groups.assign(parents.size(), {});
    for (int contour = 0; contour < std::ssize(parents); ++contour) groups[getParent(contour)].push_back(contour);
}

void Hollow::layerSlice(const SlicerElement& element, bool upward, float z, Paths& out,
                        std::vector<std::vector<bool>>& inLine, std::vector<std::vector<int>>* shells) {
    sliceWith(element, workers_[workerOf(upward)]->boolOp, z, out, inLine, shells);
}

void Hollow::sliceWith(const SlicerElement& element, PathBoolOp& boolOp, float z, Paths& out,
                       std::vector<std::vector<bool>>& inLine, std::vector<std::vector<int>>* shells) const {
    out.clear();
    inLine.clear();
    if (shells) shells->clear();
    if (element.mesh->size() == 0) return;

    const bool skipsOldCavity = owner_->hollowMode != HollowMode::NewCavity && !openBottom_;
    const bool tracksShells = shells && !faceShells_.empty();
    std::vector<std::pair<std::uint64_t, int>> shellsAt;  // at the grid point of a segment's end, its face's shell
    std::vector<int> segmentShells;                       // the shell of each segment's face
    XYPath::Segments segments;
    CutPlaces cuts;
    BoundBox2D extent;
    const auto faces = sliceSource_->begin();
    FVector3D corners[3];
    while (faces->getSliceVertexNormaFlagTravel(z, corners, nullptr, nullptr)) {
        fIndex_t face;
        faces->getCurrentFaceIdx(face);
        if (skipsOldCavity && owner_->recordedShellFaces[element.mesh->getTriIdxByPhaseSize(face)]) continue;
        FVector2D ends[2];
        if (!XYPath::triSlice(corners, z, ends)) continue;
        extent.combine(BoundBox2D(ends[0], ends[1]));
        if (!XYPath::appendSnapped(ends, segments)) continue;
        cuts.add(segments.back().start, ends[0]);
        cuts.add(segments.back().end, ends[1]);
        if (!faceShells_.empty()) segmentShells.push_back(faceShells_[element.mesh->getTriIdxByPhaseSize(face)]);
        if (tracksShells) {
            const int shell = segmentShells.back();
            for (const FVector2D& end : {segments.back().start, segments.back().end})
                shellsAt.emplace_back(keyOf(toGrid(end, Hollow::kScale)), shell);  // as the union took it
        }
    }
    cuts.sort();

    // Snapping would wipe out the section through a pointed end, and the cavity would end flat, a whole step early.
    if (!extent.isEmpty() && std::max(extent.size().x, extent.size().y) < kTipWidth) {
        const auto [low, high] = BoundBox2D(extent.center()).offsetCpy(kTipWidth / 2);
        out.push_back({low, {high.x, low.y}, high, {low.x, high.y}});
        inLine.emplace_back(out.back().size(), false);
    } else if (!segments.empty() && !segmentShells.empty()) {
        chainAndUniteByShell(segments, segmentShells, cuts, boolOp, out, inLine);
    } else if (!segments.empty()) {
        chainAndUnite(segments, cuts, boolOp, out, inLine);
    }
    if (tracksShells) *shells = shellsOfContours(out, shellsAt);
}

void Hollow::genOriPathsInfos(HollowLayerInfo& layer, bool upward) {
    describeWith(workers_[workerOf(upward)]->containment, layer);
}

void Hollow::describeWith(PathsContainment& containment, HollowLayerInfo& layer) {
    for (const Path& path : layer.paths) {
        layer.perimeters.push_back(perimeterOf(path));
        layer.bounds.emplace_back(path);
        layer.areas.push_back(static_cast<float>(VexaMathHelper::area(path)));
        layer.ccw.push_back(layer.areas.back() >= 0);
    }
    containment.determineContainment(layer.paths, /*keep=*/true, /*useGiven=*/true, layer.ccw);
    layer.children.swap(containment.children);
    layer.preFinalIdx.resize(layer.paths.size());
    layer.parents.resize(layer.paths.size());
    std::iota(layer.parents.begin(), layer.parents.end(), 0);
}

void Hollow::prepareInsetSources(HollowLayerInfo& layer) const {
    layer.insetSources.clear();
    for (std::size_t contour = 0; contour < layer.paths.size(); ++contour) {
        // Kept in half the room of a path for the offset: every coordinate on the grid fits 32 bits.
        std::vector<PairInt>& source = layer.insetSources.emplace_back();
        for (const ClipperLib::IntPoint& point : insetSource(layer, contour, finalSpacing() * kScale))
            source.emplace_back(static_cast<std::int32_t>(point.X), static_cast<std::int32_t>(point.Y));
    }
}

void Hollow::matchTwoLayerPaths(HollowLayerInfo& older, HollowLayerInfo& newer, bool upward) {
    matchWith(workers_[workerOf(upward)]->matcher, older, newer);
}

void Hollow::matchWith(TwoLayerMatchPaths& matcher, HollowLayerInfo& older, HollowLayerInfo& newer) {
    matcher.match(/*ccwOnly=*/true, older.paths, newer.paths, /*useGivenBox=*/false, BoundBox2D());
    older.nextMatches.swap(matcher.matchesA);
    newer.prevMatches.swap(matcher.matchesB);
    // Two shells of the mesh that touch at a point or along a line, with no layer at the touch, overlap in plan from
    // one layer to the next; matched, they would be one part, and its cavity would run through the touch, where the
    // wall has no thickness at all. A contour continues only one on a shell of its own.
    if (older.shells.empty() || newer.shells.empty()) return;
    const auto continues = [&](int before, int after) {
        const std::vector<int>& a = older.shells[before];
        const std::vector<int>& b = newer.shells[after];
        return a.empty() || b.empty() || std::ranges::find_first_of(a, b) != a.end();
    };
    for (int before = 0; before < std::ssize(older.nextMatches); ++before)
        std::erase_if(older.nextMatches[before], [&](int after) { return !continues(before, after); });
    for (int after = 0; after < std::ssize(newer.prevMatches); ++after)
        std::erase_if(newer.prevMatches[after], [&](int before) { return !continues(before, after); });
}

void Hollow::preprocessTwoNeiLayers(HollowLayerInfo& older, HollowLayerInfo& newer, bool upward) {
    matchTwoLayerPaths(older, newer, upward);
    carryChainDepths(older, newer);
}

void Hollow::carryChainDepths(const HollowLayerInfo& older, HollowLayerInfo& newer) {
    newer.chainDepth.assign(newer.paths.size(), 0);
    for (std::size_t contour = 0; contour < newer.paths.size(); ++contour) {
        for (const int before : newer.prevMatches[contour]) {
            newer.chainDepth[contour] = std::max(newer.chainDepth[contour], older.chainDepth[before] + 1);
        }
    }
}

void Hollow::requestInsets(int worker, HollowPart& part) {
    HollowWorker& own = *workers_[worker];
    const auto knownInset = [&](int position, float distance) -> Inset* {
        std::deque<Inset>& insets = own.at(position).insets;
        const auto known = std::ranges::find_if(insets, [&](const Inset& inset) {
            return inset.distance == distance && inset.contours == own.related[position];
        });
        return known != insets.end() ? &*known : nullptr;
    };
    // A section is asked for at each distance twice, ahead of the current layer and behind it, mostly by the same
    // part: the second time finds what the first asked for.
    for (int position = 0; position < windowSize(); ++position) {
        HollowLayerInfo& layer = own.at(position);
        part.layers.push_back(&layer);
        const float distance = offsetProfile[position];
        if (Inset* known = knownInset(position, distance)) {
            part.insets.push_back(known);
        } else {
            Inset& added = layer.insets.emplace_back(Inset{own.related[position], distance});
            own.missing.emplace_back(&layer, &added);
            part.insets.push_back(&added);
        }
    }
    // Where a piece of the cavity has no room, it is cut from the insets of the steps before and after this one, as
    // those steps' windows see the layers of this one. Each is made once, for the step that asks for it first; every
    // inset asked for so far is made before this step is cut.
    const int last = windowSize() - 1;
    const auto lowestFirst = [&](int position) { return worker == kUpward ? position : last - position; };
    const int sideBefore = worker == kUpward ? 0 : 1;  // the step before is below the upward worker's
    for (std::vector<const Inset*>& side : part.neighbourInsets) side.assign(windowSize(), nullptr);
    for (int position = 0; position < last; ++position) {
        part.neighbourInsets[sideBefore][lowestFirst(position)] = knownInset(position, offsetProfile[position + 1]);
    }
    // Where the step before has not gone to the pool yet, it takes those of its neighbour's insets that this part asks
    // for from here: they are made in the same batch as it is cut.
    if (own.pending.size() >= 2) {
        for (HollowPart& before : own.pending[own.pending.size() - 2].parts) {
            if (before.insets.empty()) continue;
            for (int position = 1; position <= last; ++position) {
                const Inset*& slot = before.neighbourInsets[1 - sideBefore][lowestFirst(position)];
                const Inset* ours = part.insets[position - 1];
                if (!slot && before.insets[lowestFirst(position)]->contours == ours->contours) slot = ours;
            }
        }
    }
    // From the lowest height up, whichever way the worker walks: the order of the cuts decides which points of a
    // straight run the cavity keeps, and a section's cavity should not depend on which worker cut it.
    if (worker == kDownward) {
        std::ranges::reverse(part.insets);
        std::ranges::reverse(part.layers);
    }
}

HollowWallStats Hollow::computeInsets(const std::vector<InsetRequest>& missing) {
    std::atomic<long long> offsets = 0;
    std::atomic<long long> points = 0;
    std::atomic<long long> repeats = 0;
    std::atomic<long long> nanoseconds = 0;
    qel::parallelFor(missing.size(), [&](std::size_t i) {
        if (stopping()) return;
        const auto start = std::chrono::steady_clock::now();
        const auto [layer, inset] = missing[i];
        points += static_cast<long long>(computeInset(*layer, *inset, finalSpacing() * kScale));
        if (inset->distance == 0) return;
        ++offsets;
        nanoseconds +=
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
        const std::scoped_lock lock(insetLogMutex_);
        if (!insetLog_.emplace(layer->z, inset->distance, inset->contours).second) ++repeats;
    });
    HollowWallStats stats;
    stats.insets = offsets;
    stats.insetPoints = points;
    stats.repeatedInsets = repeats;
    stats.insetSeconds = static_cast<double>(nanoseconds) * 1e-9;
    return stats;
}

void Hollow::genCurFinalPaths(const HollowPart& part, Paths& out) const {
    const auto cavityBeside = [&](int side) {
        // Over an open bottom no layer lies below: the window's copies of the first layer there are no layer of their
        // own, and a piece of the cavity with no room ends over nothing roomy.
        if (side < 0 && part.onOpenBottom) return ClipperLib::Paths();
        return neighbourCavity(part, subSteps_, offsetProfile, finalSpacing() * kScale, side);
    };
    finalPathsOnTheGrid(cavityOf(part.insets, subSteps_), cavityBeside, finalSpacing(), out);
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
