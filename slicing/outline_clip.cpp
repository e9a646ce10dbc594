#include "slicing/outline_clip.h"

#include <algorithm>

#include "geometry/polygon/path_bool_op.h"

bool clipToOutline(const PlatformInfo& platform, PathBoolOp& boolOp, bool counterClockwise,
                   const std::vector<FVector2D>& contour, std::vector<std::vector<FVector2D>>& pieces) {
    constexpr float kTolerance = 0.05f;  // mm

    const bool mustCut = !platform.outlineBox.contain(BoundBox2D(contour));
    if (mustCut) {
        // The intersection wants both rings counter-clockwise.
        PathBoolOp::FloatRings rings = {contour, platform.outline};
        if (!counterClockwise) std::ranges::reverse(rings.front());
        boolOp.intersectionOp(rings, PathBoolOpRetainMethod::Intersection, /*filter=*/false, kTolerance, kTolerance);
        boolOp.getResultPaths(pieces);
    } else {
        pieces.resize(1);
        pieces.front() = contour;
    }

    for (auto& piece : pieces) {
        if (mustCut && !counterClockwise) std::ranges::reverse(piece);
        closeRing(piece);
    }
    return mustCut;
}
