// A layer's sections: the model cut at a height, its cuts chained and united shell by shell, with the points that lie
// on straight sides of the model.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>
#include <span>
#include <unordered_map>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/dig_empty_base.h"
#include "hollow/wall/hidden_gaps.h"
#include "hollow/wall/hollow_worker.h"
#include "hollow/wall/snapped_slits.h"
#include "slicing/contour/xy_path.h"
#include "slicing/layer/slicer_element.h"

namespace {

constexpr float kTipWidth = 0.02f;  // mm; four steps of the grid that cuts are snapped to
constexpr int kSlitHalfWidth = 2;   // grid units; a slit that snapping closed is kept this wide on either side of it
// mm. A point of a section whose cut, before the slicer rounds it, lies this near the line between the corners on
// either side is no corner of the model's section: the cut passes there from one face of a flat side to the next.
// Rounded, it lies off that side by up to a step of each grid, a different way on every layer. Well above a float's
// error on a model a metre wide, well below a grid unit.
constexpr double kOnStraightSide = 0.0002;

GridBox boxOf(const ClipperLib::Path& ring) {
    GridBox box;
    for (const ClipperLib::IntPoint& point : ring) {
        const PairInt at(static_cast<int32_t>(point.X), static_cast<int32_t>(point.Y));
        box.takeIn(std::span(&at, 1));
    }
    return box;
}

ClipperLib::Paths gridRingsOf(const Hollow::Paths& rings) {
    ClipperLib::Paths grid;
    for (const Hollow::Path& ring : rings) {
        ClipperLib::Path& laid = grid.emplace_back();
        for (const FVector2D& point : ring) {
            const PairInt at = toGridKeepingLaid(point, Hollow::kScale);
            laid.emplace_back(at.x, at.y);
        }
    }
    return grid;
}

/// Where the cuts of a layer were before the slicer rounded them, by the point of our grid that they went to. Several
/// places may go to one grid point: where a sliver of a face between two others is cut, its own cut is too short to
/// keep, and the grid point stands for the short piece of the section between the ends of its neighbours' cuts.
class CutPlaces {
public:
    void add(const FVector2D& rounded, const FVector2D& exact) {
        places_.push_back({VexaMathHelper::pntKey(toGrid(rounded, Hollow::kScale)), DVector2D(exact)});
    }
    /// Makes the places ready to be looked up; once all are added.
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

/// The lines from an origin that pass within kOnStraightSide of every place given so far, as a range of angles from
/// the direction of the first place. A place that lies no further along that direction than the last one given leaves
/// none.
class Sleeve {
public:
    explicit Sleeve(const DVector2D& origin) : origin_(origin) {}
    /// Narrows the lines to those that pass by each of `places` in turn, a point's places in the order that the walk
    /// along a side passes them, and tells whether any is left and the line to `next` is one of them. `next` is the
    /// first place of the point after, where the walk's next call begins.
    bool passesAndReaches(std::span<const DVector2D> places, const DVector2D& next) {
        return std::ranges::all_of(places, [&](const DVector2D& place) { return add(place); }) && reaches(next);
    }

private:
    /// Whether the line from the origin to `point` passes by every place given so far.
    bool reaches(const DVector2D& point) {
        const std::optional<double> angle = angleOf(point);
        if (started_) asked_ = {point, angle.value_or(0), angle.has_value(), true};
        return angle && *angle >= low_ && *angle <= high_;
    }
    /// Narrows the lines to those that pass by `point`; false where none is left.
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
    /// None for a point that does not lie further along than the last place given.
    std::optional<double> angleOf(const DVector2D& point) const {
        const DVector2D towards = point - origin_;
        if (!started_) return 0.0;
        const double ahead = DVector2D::dotProduct(towards, along_);
        if (!(ahead > reach_)) return std::nullopt;
        return std::atan2(DVector2D::crossProduct(along_, towards), ahead);
    }

    /// The angle of the point that `reaches` was last asked about, while nothing has been added since: the next call's
    /// first place is most often that point.
    struct Asked {
        DVector2D point;
        double angle = 0;
        bool ahead = false;  // whether `point` lay further along, and `angle` is its angle
        bool valid = false;
    };

    DVector2D origin_;
    DVector2D along_;
    bool started_ = false;  // once a first place set `along_`
    Asked asked_;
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
    // Whether point i has known places, lines from the sleeve's origin pass by all of them, and one reaches the next
    // point.
    const auto passes = [&](Sleeve& sleeve, std::size_t i) {
        return known(i) && sleeve.passesAndReaches(cut[i % n], arriving(i + 1));
    };
    // A corner at least: a point whose cut is not known, or lies off the line between its neighbours.
    const auto isCorner = [&](std::size_t i) {
        Sleeve sleeve(leaving(i + n - 1));
        return !passes(sleeve, i);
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
        while (to < n && passes(sleeve, *start + to)) ++to;
        for (std::size_t i = from + 1; i < to; ++i) inLine[(*start + i) % n] = true;
        from = to;
    }
    if (corners < 3) inLine.assign(n, false);
    return inLine;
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

std::uint64_t keyOf(const PairInt& point) { return VexaMathHelper::pntKey(point.x, point.y); }

/// The bodies of the faces whose cut a contour keeps a point of: the union keeps the segments' ends where it keeps
/// them at all.
std::vector<std::vector<int>> bodiesOfContours(const Hollow::Paths& contours,
                                               std::vector<std::pair<std::uint64_t, int>>& bodiesAt) {
    std::ranges::sort(bodiesAt);
    bodiesAt.erase(std::unique(bodiesAt.begin(), bodiesAt.end()), bodiesAt.end());
    std::vector<std::vector<int>> bodies(contours.size());
    for (std::size_t contour = 0; contour < contours.size(); ++contour) {
        for (const FVector2D& point : contours[contour]) {
            // The union laid the contour from its grid points.
            const std::uint64_t key = keyOf(toGridKeepingLaid(point, Hollow::kScale));
            auto at = std::ranges::lower_bound(bodiesAt, std::pair(key, std::numeric_limits<int>::min()));
            for (; at != bodiesAt.end() && at->first == key; ++at) bodies[contour].push_back(at->second);
        }
        std::ranges::sort(bodies[contour]);
        bodies[contour].erase(std::unique(bodies[contour].begin(), bodies[contour].end()), bodies[contour].end());
    }
    return bodies;
}

/// Whether the sections leave out the faces of the cavities recorded for the model: where it is already hollow, and
/// the bottom stays closed.
bool leavesOutRecordedShells(const DigEmptyBase& owner, bool openBottom) {
    return owner.hollowMode != HollowMode::NewCavity && !openBottom;
}

/// What the faces cut at one height leave, before they are chained.
struct SectionCuts {
    XYPath::Segments segments;  // snapped to the slicer's grid
    XYPath::Segments exact;     // the same, as the faces were cut
    XYPath::Segments lost;      // cuts that snapping took to a point
    std::vector<int> shells;    // the shell of each segment's face, where the shells are known
    std::vector<int> lostShells;
    CutPlaces places;
    BoundBox2D extent;  // of the cuts before snapping
};

/// The section that the cuts make, appended to `out` with the flags of its points on straight sides in `inLine`.
void sectionOfCuts(const SectionCuts& cuts, PathBoolOp& boolOp, Hollow::Paths& out,
                   std::vector<std::vector<bool>>& inLine) {
    // Snapping would wipe out the section through a pointed end, and the cavity would end flat, a whole step early.
    if (!cuts.extent.isEmpty() && std::max(cuts.extent.size().x, cuts.extent.size().y) < kTipWidth) {
        const auto [low, high] = BoundBox2D(cuts.extent.center()).offsetCpy(kTipWidth / 2);
        out.push_back({low, {high.x, low.y}, high, {low.x, high.y}});
        inLine.emplace_back(out.back().size(), false);
    } else if (!cuts.segments.empty() && !cuts.shells.empty()) {
        chainAndUniteByShell(cuts.segments, cuts.shells, cuts.places, boolOp, out, inLine);
    } else if (!cuts.segments.empty()) {
        chainAndUnite(cuts.segments, cuts.places, boolOp, out, inLine);
    }
}

/// Whether an opening by `opening` grid units leaves nothing of the ring, one of solid: it is nowhere twice that wide.
bool erodesAway(const ClipperLib::Path& ring, int opening) {
    // All of a ring that erodes to nothing lies within the opening of its sides, so its area is at most the opening
    // times its length: a larger ring keeps something, and most rings are told so without an erosion.
    double length = 0;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const ClipperLib::IntPoint &from = ring[k], &to = ring[(k + 1) % ring.size()];
        length += std::hypot(static_cast<double>(to.X - from.X), static_cast<double>(to.Y - from.Y));
    }
    if (ClipperLib::Area(ring) > length * opening) return false;
    ClipperLib::ClipperOffset erosion;
    erosion.AddPath(ring, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths eroded;
    erosion.Execute(eroded, -opening);
    return eroded.empty();
}

/// `rings` without the crumbs that cutting a section made: the rings of solid that an opening by `opening` grid units
/// leaves nothing of, but for those whose every point `laidBySection` tells the section laid itself, and the holes
/// inside them. `rings` as a clipper gives them: solid counter-clockwise, holes clockwise, none crossing another.
template <class LaidBySection>
void dropCrumbs(ClipperLib::Paths& rings, int opening, const LaidBySection& laidBySection) {
    std::vector<bool> crumb(rings.size(), false);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const ClipperLib::Path& ring = rings[i];
        crumb[i] =
            ClipperLib::Orientation(ring) && !std::ranges::all_of(ring, laidBySection) && erodesAway(ring, opening);
    }
    if (std::ranges::find(crumb, true) == crumb.end()) return;
    const auto inCrumb = [&](const ClipperLib::IntPoint& point) {
        for (std::size_t k = 0; k < rings.size(); ++k) {
            if (crumb[k] && ClipperLib::Orientation(rings[k]) && ClipperLib::PointInPolygon(point, rings[k]) == 1)
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < rings.size(); ++i) {
        if (!ClipperLib::Orientation(rings[i])) crumb[i] = std::ranges::any_of(rings[i], inCrumb);
    }
    ClipperLib::Paths kept;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        if (!crumb[i]) kept.push_back(std::move(rings[i]));
    }
    rings.swap(kept);
}

/// Of the strips along sides that snapping laid together, those of slits: their middle lies inside the section,
/// where those of fins lie outside it.
ClipperLib::Paths slitsInside(ClipperLib::Paths strips, const Hollow::Paths& section) {
    if (strips.empty()) return strips;
    const ClipperLib::Paths rings = gridRingsOf(section);
    std::erase_if(strips, [&](const ClipperLib::Path& strip) {
        ClipperLib::IntPoint middle(0, 0);
        for (const ClipperLib::IntPoint& corner : strip) middle.X += corner.X, middle.Y += corner.Y;
        middle.X /= static_cast<ClipperLib::cInt>(strip.size());
        middle.Y /= static_cast<ClipperLib::cInt>(strip.size());
        // The union's rings do not cross: a point lies inside where an odd number of them wind round it.
        const auto round = std::ranges::count_if(
            rings, [&](const ClipperLib::Path& ring) { return ClipperLib::PointInPolygon(middle, ring) == 1; });
        return round % 2 == 0;
    });
    return strips;
}

/// Takes `hidden`, grid rings at the sections' scale, out of the section's rings that they meet.
void leaveOut(const ClipperLib::Paths& hidden, Hollow::Paths& out, std::vector<std::vector<bool>>& inLine) {
    if (hidden.empty()) return;
    const ClipperLib::Paths own = gridRingsOf(out);
    // Only the rings whose extent meets a piece go through the difference; the others stay as the section laid
    // them, points and flags.
    std::vector<GridBox> boxes;
    for (const ClipperLib::Path& piece : hidden) boxes.push_back(boxOf(piece));
    std::vector<bool> touched(own.size(), false);
    ClipperLib::Paths subject;
    std::unordered_map<std::uint64_t, bool> inLineAt;
    for (std::size_t ring = 0; ring < own.size(); ++ring) {
        const GridBox box = boxOf(own[ring]);
        touched[ring] = std::ranges::any_of(boxes, [&](const GridBox& piece) { return piece.overlaps(box); });
        if (!touched[ring]) continue;
        subject.push_back(own[ring]);
        for (std::size_t point = 0; point < own[ring].size(); ++point)
            inLineAt.emplace(VexaMathHelper::pntKey(own[ring][point].X, own[ring][point].Y), inLine[ring][point]);
    }
    if (subject.empty()) return;
    ClipperLib::Clipper difference;
    difference.AddPaths(subject, ClipperLib::ptSubject, true);
    difference.AddPaths(hidden, ClipperLib::ptClip, true);
    ClipperLib::Paths left;
    difference.Execute(ClipperLib::ctDifference, left, ClipperLib::pftEvenOdd, ClipperLib::pftNonZero);
    // Where a piece's edge runs along the section's own a hair away, crossing it back and forth, the difference leaves
    // crumbs of solid between the two, some of them no more than two needles from one point. Like what the opening
    // took from the pieces, they are no part of the model, and an inset could take one of no area for a hole and grow
    // it by the wall into the cavity. A thin ring that the section had itself stays.
    dropCrumbs(left, Hollow::kHiddenOpening, [&](const ClipperLib::IntPoint& point) {
        return inLineAt.contains(VexaMathHelper::pntKey(point.X, point.Y));
    });

    std::size_t kept = 0;
    for (std::size_t ring = 0; ring < own.size(); ++ring) {
        if (touched[ring]) continue;
        // Moved onto itself, a ring would be emptied.
        if (kept != ring) {
            out[kept] = std::move(out[ring]);
            inLine[kept] = std::move(inLine[ring]);
        }
        ++kept;
    }
    out.resize(kept);
    inLine.resize(kept);
    // As the union laid the section, Clipper lays the outer rings counter-clockwise and the holes clockwise.
    for (const ClipperLib::Path& ring : left) {
        Hollow::Path& laid = out.emplace_back();
        std::vector<bool>& flags = inLine.emplace_back();
        for (const ClipperLib::IntPoint& point : ring) {
            laid.push_back(FVector2D(point.X / Hollow::kScale, point.Y / Hollow::kScale));
            const auto flag = inLineAt.find(VexaMathHelper::pntKey(point.X, point.Y));
            flags.push_back(flag != inLineAt.end() && flag->second);
        }
    }
}

}  // namespace

void Hollow::layerSlice(const SlicerElement& element, bool upward, float z, Paths& out,
                        std::vector<std::vector<bool>>& inLine, std::vector<std::vector<int>>* bodies) {
    sliceWith(element, workers_[workerOf(upward)]->boolOp, z, out, inLine, bodies);
}

void Hollow::sliceWith(const SlicerElement& element, PathBoolOp& boolOp, float z, Paths& out,
                       std::vector<std::vector<bool>>& inLine, std::vector<std::vector<int>>* bodies) const {
    out.clear();
    inLine.clear();
    if (bodies) bodies->clear();
    if (element.mesh->size() == 0) return;

    const bool tracksBodies = bodies && !faceShells_.empty();
    std::vector<std::pair<std::uint64_t, int>> bodiesAt;  // at the grid point of a segment's end, its face's body
    sectionAt(element, boolOp, z, out, inLine, tracksBodies ? &bodiesAt : nullptr);
    takeHiddenHoles(element, z, out, inLine);
    if (tracksBodies) *bodies = bodiesOfContours(out, bodiesAt);
}

void Hollow::sectionAt(const SlicerElement& element, PathBoolOp& boolOp, float z, Paths& out,
                       std::vector<std::vector<bool>>& inLine,
                       std::vector<std::pair<std::uint64_t, int>>* bodiesAt) const {
    const bool skipsOldCavity = leavesOutRecordedShells(*owner_, openBottom_);
    SectionCuts cuts;
    const auto faces = sliceSource_->begin();
    FVector3D corners[3];
    while (faces->getSliceVertexNormaFlagTravel(z, corners, nullptr, nullptr)) {
        fIndex_t face;
        faces->getCurrentFaceIdx(face);
        if (skipsOldCavity && owner_->recordedShellFaces[element.mesh->getTriIdxByPhaseSize(face)]) continue;
        FVector2D ends[2];
        if (!XYPath::triSlice(corners, z, ends)) continue;
        cuts.extent.combine(BoundBox2D(ends[0], ends[1]));
        const int shell = faceShells_.empty() ? 0 : faceShells_[element.mesh->getTriIdxByPhaseSize(face)];
        if (!XYPath::appendSnapped(ends, cuts.segments)) {
            cuts.lost.push_back({ends[0], ends[1], -1});
            if (!faceShells_.empty()) cuts.lostShells.push_back(shell);
            continue;
        }
        cuts.exact.push_back({ends[0], ends[1], -1});
        cuts.places.add(cuts.segments.back().start, ends[0]);
        cuts.places.add(cuts.segments.back().end, ends[1]);
        if (!faceShells_.empty()) cuts.shells.push_back(shell);
        if (bodiesAt) {
            const int body = bodyOf(cuts.shells.back());
            for (const FVector2D& end : {cuts.segments.back().start, cuts.segments.back().end})
                bodiesAt->emplace_back(keyOf(toGrid(end, Hollow::kScale)), body);  // as the union took it
        }
    }
    cuts.places.sort();
    sectionOfCuts(cuts, boolOp, out, inLine);
    // The union closed every slit over the stretch where snapping laid its two sides onto each other.
    leaveOut(slitsInside(snappedSlits(cuts.exact, cuts.segments, cuts.shells, cuts.lost, cuts.lostShells,
                                      Hollow::kScale, kSlitHalfWidth),
                         out),
             out, inLine);
}

void Hollow::takeHiddenHoles(const SlicerElement& element, float z, Paths& out,
                             std::vector<std::vector<bool>>& inLine) const {
    if (out.empty()) return;
    // The gaps lie between the wall's heights: a section cut at any other height, as a test may ask for one, loses
    // nothing.
    const auto at = std::ranges::lower_bound(heights, z);
    if (at == heights.end() || *at != z) return;
    const int height = static_cast<int>(at - heights.begin());
    const bool skipsOldCavity = leavesOutRecordedShells(*owner_, openBottom_);

    const ClipperLib::Paths own = gridRingsOf(out);
    ClipperLib::Paths hidden;
    for (const int neighbour : {height - 1, height + 1}) {
        ClipperLib::Paths hollows;
        for (const HiddenMeeting& meeting : hiddenGaps_.meetingsOf(std::min(height, neighbour))) {
            const FloorAndRoof& pair = meeting.pair;
            const bool old =
                skipsOldCavity && (owner_->recordedShellFaces[pair.floor] || owner_->recordedShellFaces[pair.roof]);
            if (!old) hollows.push_back(meeting.piece);
        }
        const auto neighbourSection = [&] {
            PathBoolOp boolOp(Hollow::kScale, false);
            Paths section;
            std::vector<std::vector<bool>> sectionInLine;
            sectionAt(element, boolOp, heights[neighbour], section, sectionInLine, nullptr);
            return gridRingsOf(section);
        };
        ClipperLib::Paths found = hiddenBetween(hollows, own, neighbourSection, kHiddenOpening);
        hidden.insert(hidden.end(), found.begin(), found.end());
    }
    leaveOut(hidden, out, inLine);
}
