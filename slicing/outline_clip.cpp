#include "slicing/outline_clip.h"

#include <algorithm>

#include "foundation/numeric_cast.h"
#include "geometry/polygon/path_bool_op.h"
#include "geometry/vexa_math_helper.h"

namespace {

using FloatRings = PathBoolOp::FloatRings;
using GridRings = PathBoolOp::GridRings;

void intersectOnOwnGrid(PathBoolOp& boolOp, const FloatRings& rings, double gridUnit, FloatRings& pieces) {
    GridRings onGrid(rings.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        for (const FVector2D& point : rings[i])
            onGrid[i].emplace_back(truncateTo<int>(point.x / gridUnit), truncateTo<int>(point.y / gridUnit));
    }
    boolOp.unionOpInt(onGrid, PathBoolOpRetainMethod::Intersection, /*filter=*/false, 0, 0);
    boolOp.getResultPaths(onGrid);
    pieces.resize(onGrid.size());
    for (std::size_t i = 0; i < onGrid.size(); ++i) {
        pieces[i].clear();
        for (const PairInt& point : onGrid[i])
            pieces[i].emplace_back(DVector2D(point.x * gridUnit, point.y * gridUnit));
    }
}

}  // namespace

bool clipToOutline(const PlatformInfo& platform, PathBoolOp& boolOp, bool counterClockwise,
                   const std::vector<FVector2D>& contour, std::vector<std::vector<FVector2D>>& pieces,
                   double gridUnit) {
    constexpr float kTolerance = 0.05f;  // mm

    const bool mustCut = !platform.outlineBox.contain(BoundBox2D(contour));
    if (mustCut) {
        // The intersection wants both rings counter-clockwise.
        FloatRings rings = {contour, platform.outline};
        if (!counterClockwise) std::ranges::reverse(rings.front());
        if (gridUnit > 0) {
            intersectOnOwnGrid(boolOp, rings, gridUnit, pieces);
        } else {
            boolOp.intersectionOp(rings, PathBoolOpRetainMethod::Intersection, /*filter=*/false, kTolerance,
                                  kTolerance);
            boolOp.getResultPaths(pieces);
        }
    } else {
        pieces.resize(1);
        pieces.front() = contour;
    }

    // Where the contour only runs along the outline, the cut leaves rings that enclose nothing; at the edge of the
    // image such a ring would still light the pixels next to it.
    if (mustCut) std::erase_if(pieces, [](const auto& piece) { return VexaMathHelper::area(piece) == 0; });
    for (auto& piece : pieces) {
        if (mustCut && !counterClockwise) std::ranges::reverse(piece);
        closeRing(piece);
    }
    return mustCut;
}
