#pragma once

#include <deque>
#include <vector>

#include "geometry/polygon/path_bool_op.h"
#include "geometry/polygon/paths_containment.h"
#include "geometry/two_layer_segs_prepro.h"
#include "hollow/wall/hollow.h"
#include "hollow/wall/hollow_layer_info.h"
#include "hollow/wall/layer_flats.h"
#include "hollow/wall/two_layer_match_paths.h"

/// All that one worker of a `Hollow` has to itself.
struct HollowWorker {
    /// In the order of the walk. The current layer is the middle one.
    std::deque<HollowLayerInfo> window;
    /// For each position of the window, the contours that belong to the part being processed.
    std::vector<std::vector<int>> related;
    /// For each final path of the previous layer: a part of the current layer continues it.
    std::vector<bool> usedMarks;
    /// The wall that this worker built, three corners for each triangle.
    std::vector<FVector3D> wallTris;
    /// What the strips below lay flat on the previous and on the current layer, until the other side is made.
    LayerFlats flatsOnPrevious;
    LayerFlats flatsOnCurrent;

    PathBoolOp boolOp{Hollow::kScale, false};
    TwoLayerMatchPaths matcher;
    TwoLayerSegsPrepro preprocessor;
    Triangulate triangulator{Hollow::kScale, false};
    PathsContainment containment;
};
