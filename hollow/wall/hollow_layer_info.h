#pragma once

#include <clipper.hpp>
#include <deque>
#include <vector>

#include "foundation/math/bound_box.h"
#include "foundation/math/int_points.h"

/// Some of the contours of a section, moved inward together. `paths` is filled once the steps that ask for it are
/// built.
struct HollowInset {
    std::vector<int> contours;
    float distance = 0;  ///< mm
    ClipperLib::Paths paths = {};
    /// An inset of the same section whose offset takes the same rings, if any: `paths` is copied from it once it is
    /// made, not made again. Borrowed; it lives as long as the section.
    const HollowInset* sameOffsetAs = nullptr;
};

/// One section of the model in a worker's window. "Previous" and "next" follow the worker's walk. All lists but
/// `preFinals` and `insets` have one entry for each contour.
struct HollowLayerInfo {
    using Inset = HollowInset;

    /// The root of the part that holds a contour.
    int getParent(int contour);
    /// Rebuilds `groups` from `parents`.
    void genPaToChilds();

    float z = 0;
    int height = 0;  ///< the index of z in the heights
    std::vector<std::vector<FVector2D>> paths;
    /// For each point of a contour: it is no corner of the model's section but lies on a straight side between two,
    /// off it only by the slicer's rounding.
    std::vector<std::vector<bool>> inLine;
    /// Each contour on the grid as every inset of it starts from, whatever the distance; made once the layer is sliced,
    /// or else for each inset anew.
    std::vector<std::vector<PairInt>> insetSources;
    std::vector<bool> ccw;
    std::vector<float> perimeters;
    std::vector<float> areas;  ///< signed
    std::vector<BoundBox2D> bounds;
    std::vector<std::vector<int>> children;
    std::vector<std::vector<int>> prevMatches;
    std::vector<std::vector<int>> nextMatches;  ///< empty on the newest layer that the worker has sliced
    std::vector<int> chainDepth;                ///< how many layers the contour has run through already
    std::vector<std::vector<int>> preFinalIdx;  ///< the final paths of the contour's part
    std::vector<std::vector<FVector2D>> preFinals;
    /// `preFinals` on the grid, with the points where the final paths of the layers on both sides cross them: the
    /// rings that the strips on both sides take.
    std::vector<std::vector<PairInt>> finalRings;
    std::vector<int> parents;              ///< contours that were one part earlier stay one part
    std::vector<std::vector<int>> groups;  ///< at each root, the contours of its part
    /// The bodies of the mesh that each contour runs on, ascending; none where the mesh has one shell, or where the
    /// contour keeps no point of its faces. A body is an outer shell and the shells of the hollows inside it.
    std::vector<std::vector<int>> bodies;

    /// A section is needed at every distance twice, ahead of the current layer and behind it.
    std::deque<Inset> insets;
};
