#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <map>
#include <optional>

#include "foundation/numeric_cast.h"
#include "geometry/vexa_math_helper.h"
#include "slicing/contour/slice_one_layer.h"
#include "slicing/outline_clip.h"

namespace {

using Contour = SliceOneLayer::Contour;
using Contours = SliceOneLayer::Contours;

constexpr double kNoAmount = 1e-4;          // mm; amounts up to this are none
constexpr float kRepeatTolerance = 0.002f;  // mm
constexpr double kMiterLimit = 2.0;
constexpr double kArcTolerance = 0.25;  // grid units

/// In mm; contours of a kind without an amount pass untouched.
struct Amounts {
    std::optional<float> outer;
    std::optional<float> hole;
};

Amounts amountsAt(const SlicerElement& element, float layer) {
    const auto firstLayers = static_cast<float>(static_cast<long long>(element.firstLayers) + element.firstLayersExtra);
    float outer = 0;
    float hole = 0;
    if (layer < firstLayers && element.firstLayersCompensation) {
        outer = element.firstLayersOuterAmount;
        hole = element.firstLayersHoleAmount;
    } else if (layer >= firstLayers && element.compensation) {
        outer = element.outerAmount;
        hole = element.holeAmount;
    }

    const auto unlessZero = [](float amount) {
        return std::abs(amount) > kNoAmount ? std::optional(amount) : std::nullopt;
    };
    if (!element.compensation || !unlessZero(element.alternateLayerOffset))
        return {unlessZero(outer), unlessZero(hole)};

    const int count = truncateTo<int>(element.firstLayersCompensation ? layer - firstLayers : layer);
    const float extra = layer > firstLayers && count % 2 != 0 ? element.alternateLayerOffset : 0;
    return {outer + extra, hole + extra};
}

Contour fromGrid(const ClipperLib::Path& path, double scale) {
    Contour contour;
    contour.reserve(path.size() + 1);
    for (const ClipperLib::IntPoint& point : path) {
        contour.emplace_back(DVector2D(static_cast<double>(point.X), static_cast<double>(point.Y)) / scale);
    }
    return contour;
}

ClipperLib::Paths regionOf(const ClipperLib::Paths& rings, ClipperLib::PolyFillType winding) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(rings, ClipperLib::ptSubject, /*closed=*/true);
    ClipperLib::Paths region;
    clipper.Execute(ClipperLib::ctUnion, region, winding, winding);
    return region;
}

/// Where a wall is thinner than what was taken off it, a hole reaches past the element's solid and would erase whatever
/// else is there. The contours then give way to those of the material that is left.
void cutHolesBackToSolid(Contours& contours, std::vector<int>& tags, double scale) {
    ClipperLib::Paths rings(contours.size());
    for (std::size_t i = 0; i < contours.size(); ++i) {
        // Rounded, since most of these points come from the grid.
        for (const FVector2D& point : contours[i])
            rings[i].emplace_back(std::llround(point.x * scale), std::llround(point.y * scale));
    }
    if (regionOf(rings, ClipperLib::pftNegative).empty()) return;

    std::map<std::pair<ClipperLib::cInt, ClipperLib::cInt>, std::size_t> sourceOf;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        for (const ClipperLib::IntPoint& point : rings[i]) sourceOf.try_emplace({point.X, point.Y}, i);
    }

    const std::vector<int> oldTags = std::exchange(tags, {});
    contours.clear();
    for (const ClipperLib::Path& ring : regionOf(rings, ClipperLib::pftPositive)) {
        // A ring made of several contours takes the outermost one's tag, which is the lowest.
        std::optional<int> tag;
        for (const ClipperLib::IntPoint& point : ring) {
            const auto source = sourceOf.find({point.X, point.Y});
            if (source != sourceOf.end()) tag = std::min(tag.value_or(INT_MAX), oldTags[source->second]);
        }
        contours.push_back(fromGrid(ring, scale));
        tags.push_back(tag.value_or(oldTags.front()));
    }
}

}  // namespace

void SliceOneLayer::compensateModel(const SlicerElement& element, Contours& contours, std::vector<int>& tags) const {
    const Amounts amounts = amountsAt(element, mLayerIndexF);
    if (!amounts.outer && !amounts.hole) return;
    requireOnGrid({amounts.outer.value_or(0), amounts.hole.value_or(0)});

    Contours originals = std::exchange(contours, {});
    const std::vector<int> originalTags = std::exchange(tags, {});
    bool hasHoles = false;
    for (std::size_t i = 0; i < originals.size(); ++i) {
        const bool outer = VexaMathHelper::area(originals[i]) >= 0;
        hasHoles |= !outer;
        Contours rings;
        if (const auto amount = outer ? amounts.outer : amounts.hole) {
            VexaMathHelper::removeRepeatedPnts(originals[i], kRepeatTolerance);
            compensate_(originals[i], outer, rings, *amount);
        } else {
            rings.push_back(std::move(originals[i]));
        }
        for (Contour& ring : rings) {
            if (ring.empty()) continue;
            contours.push_back(std::move(ring));
            tags.push_back(originalTags[i]);
        }
    }

    const bool wallsGetThinner = amounts.outer.value_or(0) < 0 || amounts.hole.value_or(0) < 0;
    if (hasHoles && wallsGetThinner) cutHolesBackToSolid(contours, tags, mBoolScale);
    for (Contour& contour : contours) closeRing(contour);
}

void SliceOneLayer::compensate_(const Contour& contour, bool outer, Contours& result, float distance) const {
    ClipperLib::Path path;
    path.reserve(contour.size());
    for (const FVector2D& point : contour) {
        path.emplace_back(truncateTo<ClipperLib::cInt>(point.x * mBoolScale),
                          truncateTo<ClipperLib::cInt>(point.y * mBoolScale));
    }
    VexaMathHelper::removeRepeatedPnts(path, 1);

    // The offset takes a lone ring as an outer boundary, whichever way it runs.
    ClipperLib::ClipperOffset offset(kMiterLimit, kArcTolerance);
    offset.AddPath(path, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths rings;
    offset.Execute(rings, mBoolScale * (outer ? distance : -distance));

    result.clear();
    for (const ClipperLib::Path& ring : rings) {
        result.push_back(fromGrid(ring, mBoolScale));
        if (!outer) std::ranges::reverse(result.back());
    }
}
