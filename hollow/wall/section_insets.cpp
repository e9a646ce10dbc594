// The insets of a window's sections: their contours moved inward, each asked for once and made on the pool.

#include "hollow/wall/section_insets.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <span>

#include "driver/parallel_for.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/wall/hollow_worker.h"
#include "hollow/wall/zigzag_shaving.h"
#include "slicing/contour/xy_path.h"

namespace {

using Inset = HollowLayerInfo::Inset;

constexpr double kMiterLimit = 2;
constexpr double kArcTolerance = 0.25;  // grid units
// Grid units. A contour point this near the chord of its neighbours is in line with them, as far as slicing knows
// where it lies; the many such points that a finely cut surface leaves would only slow the offset. A chord no longer
// than the spacing of a final path's points leaves that path's sides as short as they were, so that sampling adds no
// run of points in line, which the strips on both sides of a layer would node apart.
constexpr double kFlatWithinSnap = XYPath::kSnapStep * Hollow::kScale;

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

/// Whether an offset takes the ring at all: it has three points that are not one after another the same.
bool takesArea(const ClipperLib::Path& ring) {
    std::vector<PairInt> points;
    for (const ClipperLib::IntPoint& point : ring)
        points.emplace_back(static_cast<std::int32_t>(point.X), static_cast<std::int32_t>(point.Y));
    return offsetTakesRing(points);
}

/// The contour on the grid as it goes into an offset, at any distance: its straight sides rid of the points that
/// slicing put off them, and of points in line with their neighbours. `spacing`, grid units: the most that two points
/// of a final path lie apart; no point is dropped for a longer chord, but for those on a straight side.
ClipperLib::Path insetSource(const HollowLayerInfo& layer, std::size_t contour, double spacing) {
    ClipperLib::Path path = onGrid(layer.paths[contour]);
    straightenSides(path, contour < layer.inLine.size() ? layer.inLine[contour] : std::vector<bool>());
    const ClipperLib::Path straightened = path;
    VexaMathHelper::removeRepeatedPnts(path, 1);
    VexaMathHelper::dropPointsNearChords(path, kFlatWithinSnap, spacing);
    shaveZigzags(path, spacing);
    // A hole a unit or two wide, a slit that the section keeps, comes out of the tidying as a needle of two points, and
    // the offset would leave it out: the cavity would run through the slit. Such a hole goes in as the section laid
    // it. A ring of solid that narrow has no inset anyway.
    if (!takesArea(path) && takesArea(straightened) && ClipperLib::Area(straightened) < 0) return straightened;
    return path;
}

/// The contours whose rings an inset of them at `distance` takes into its offset, in their order; all of them where
/// the layer's sources were not made ahead. Two insets of a section at one distance that take the same rings are the
/// same: a part's window often differs from another's only by crumbs that the offset leaves out.
std::vector<int> contoursOffset(const HollowLayerInfo& layer, const std::vector<int>& contours, float distance) {
    if (distance == 0 || layer.insetSources.size() != layer.paths.size()) return contours;
    std::vector<int> taken;
    for (const int contour : contours) {
        if (offsetTakesRing(layer.insetSources[contour])) taken.push_back(contour);
    }
    return taken;
}

/// The inset at `distance` of the contours of the part being decided at `position` of the worker's window, where the
/// worker has asked for it already; null where it has not.
Inset* askedFor(HollowWorker& own, int position, float distance) {
    std::deque<Inset>& insets = own.at(position).insets;
    const auto known = std::ranges::find_if(insets, [&](const Inset& inset) {
        return inset.distance == distance && inset.contours == own.related[position];
    });
    return known != insets.end() ? &*known : nullptr;
}

/// An inset of the section at `position` whose offset takes the same rings as an inset of the part's contours there at
/// `distance` would: the first asked for of them, which is made on the pool itself. Null where there is none.
const Inset* sharingOffset(HollowWorker& own, int position, float distance) {
    HollowLayerInfo& layer = own.at(position);
    // Without a ring that the offset leaves out, only the same contours take the same rings.
    if (distance == 0 || std::ranges::all_of(layer.insetSources, offsetTakesRing)) return nullptr;
    const std::vector<int> taken = contoursOffset(layer, own.related[position], distance);
    const auto same = std::ranges::find_if(layer.insets, [&](const Inset& inset) {
        return inset.distance == distance && !inset.sameOffsetAs &&
               contoursOffset(layer, inset.contours, distance) == taken;
    });
    return same != layer.insets.end() ? &*same : nullptr;
}

/// Gives the part an inset of each section of its window at that position's distance of the profile, in the order of
/// the walk: one that the worker asked for before, or else a new one, which goes to the worker's missing ones and
/// copies the offset of another where one takes the same rings.
void askForWindowInsets(HollowWorker& own, std::span<const float> profile, HollowPart& part) {
    // A section is asked for at each distance twice, ahead of the current layer and behind it, mostly by the same
    // part: the second time finds what the first asked for.
    for (int position = 0; position < std::ssize(profile); ++position) {
        HollowLayerInfo& layer = own.at(position);
        part.layers.push_back(&layer);
        const float distance = profile[position];
        if (Inset* known = askedFor(own, position, distance)) {
            part.insets.push_back(known);
            continue;
        }
        const Inset* same = sharingOffset(own, position, distance);
        Inset& added = layer.insets.emplace_back(Inset{own.related[position], distance});
        added.sameOffsetAs = same;
        own.missing.emplace_back(&layer, &added);
        part.insets.push_back(&added);
    }
}

/// The positions of a worker's window, which follow its walk, by height.
struct WindowOrder {
    int worker = Hollow::kUpward;
    int last = 0;  // the front of the window

    /// Where a position of the window comes among its heights, the lowest first.
    int lowestFirst(int position) const { return worker == Hollow::kUpward ? position : last - position; }
    /// The side of a part's `neighbourInsets` that the step before it is on: below the upward worker's.
    int sideBefore() const { return worker == Hollow::kUpward ? 0 : 1; }
};

/// Points the part to the insets of its contours as the window of the step before it sees them: each section of this
/// window but the front at the distance of the position after it. Those asked for already, or else those that share
/// their offset; none where neither.
void findInsetsSeenByStepBefore(HollowWorker& own, std::span<const float> profile, const WindowOrder& order,
                                HollowPart& part) {
    for (std::vector<const Inset*>& side : part.neighbourInsets) side.assign(profile.size(), nullptr);
    for (int position = 0; position < order.last; ++position) {
        const float distance = profile[position + 1];
        const Inset* known = askedFor(own, position, distance);
        part.neighbourInsets[order.sideBefore()][order.lowestFirst(position)] =
            known ? known : sharingOffset(own, position, distance);
    }
}

/// Where the step before this one has not gone to the pool yet, its parts take those of this part's insets that their
/// window sees with the same contours: they are made in the same batch as they are cut. The part's insets are still in
/// the order of the walk.
void lendInsetsToStepBefore(HollowWorker& own, const WindowOrder& order, const HollowPart& part) {
    if (own.pending.size() < 2) return;
    for (HollowPart& before : own.pending[own.pending.size() - 2].parts) {
        if (before.insets.empty()) continue;
        // A section at a position of that window lies one position nearer the back of this one.
        for (int position = 1; position <= order.last; ++position) {
            const Inset*& slot = before.neighbourInsets[1 - order.sideBefore()][order.lowestFirst(position)];
            const Inset* ours = part.insets[position - 1];
            if (!slot && before.insets[order.lowestFirst(position)]->contours == ours->contours) slot = ours;
        }
    }
}

}  // namespace

bool offsetTakesRing(const std::vector<PairInt>& ring) {
    std::size_t last = ring.size();
    while (last > 1 && ring[last - 1] == ring.front()) --last;
    std::size_t distinct = last > 0 ? 1 : 0;
    for (std::size_t i = 1; i < last && distinct < 3; ++i) distinct += ring[i] != ring[i - 1] ? 1 : 0;
    return distinct >= 3;
}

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

void Hollow::prepareInsetSources(HollowLayerInfo& layer) const {
    layer.insetSources.clear();
    for (std::size_t contour = 0; contour < layer.paths.size(); ++contour) {
        // Kept in half the room of a path for the offset: every coordinate on the grid fits 32 bits.
        std::vector<PairInt>& source = layer.insetSources.emplace_back();
        for (const ClipperLib::IntPoint& point : insetSource(layer, contour, finalSpacing() * kScale))
            source.emplace_back(static_cast<std::int32_t>(point.X), static_cast<std::int32_t>(point.Y));
    }
}

void Hollow::requestInsets(int worker, HollowPart& part) {
    HollowWorker& own = *workers_[worker];
    const WindowOrder order{worker, windowSize() - 1};
    askForWindowInsets(own, offsetProfile, part);
    // Where a piece of the cavity has no room, it is cut from the insets of the steps before and after this one, as
    // those steps' windows see the layers of this one. Each is made once, for the step that asks for it first; every
    // inset asked for so far is made before this step is cut.
    findInsetsSeenByStepBefore(own, offsetProfile, order, part);
    lendInsetsToStepBefore(own, order, part);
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
    std::atomic<long long> nanoseconds = 0;
    qel::parallelFor(missing.size(), [&](std::size_t i) {
        if (stopping()) return;
        const auto start = std::chrono::steady_clock::now();
        const auto [layer, inset] = missing[i];
        if (inset->sameOffsetAs) return;
        points += static_cast<long long>(computeInset(*layer, *inset, finalSpacing() * kScale));
        if (inset->distance == 0) return;
        ++offsets;
        nanoseconds +=
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    });
    HollowWallStats stats;
    stats.insets = offsets;
    stats.insetPoints = points;
    stats.insetSeconds = static_cast<double>(nanoseconds) * 1e-9;
    return stats;
}

void copySharedOffsets(const std::vector<std::pair<const HollowLayerInfo*, HollowInset*>>& insets) {
    for (const auto& [layer, inset] : insets) {
        if (inset->sameOffsetAs) inset->paths = inset->sameOffsetAs->paths;
    }
}
