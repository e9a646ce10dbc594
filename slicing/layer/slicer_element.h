#pragma once

#include <cstdint>

#include "foundation/math/bound_box.h"

class TriModelBase;
class VertexElements;

/// One mesh to cut, with its placement and the settings that shape its contours and pixels. Lengths in mm.
struct SlicerElement {
    enum Kind : std::int32_t { Model = 0, Support = 1, Raft = 2 };

    VertexElements* mesh = nullptr;
    TriModelBase* model = nullptr;
    /// Added to the mesh's coordinates.
    FVector3D position;
    BoundBox2D box;
    /// The element is cut only at heights above the platform in [minZ, maxZ].
    float minZ = 0;
    float maxZ = 0;
    Kind kind = Model;

    // XY compensation; a positive amount adds material.
    bool firstLayersCompensation = false;
    bool compensation = false;
    float alternateLayerOffset = 0;
    float firstLayersHoleAmount = 0;
    float firstLayersOuterAmount = 0;
    float holeAmount = 0;
    float outerAmount = 0;

    bool antiAliasing = false;
    std::int32_t fillGrey = 255;
    /// With anti-aliasing, edge pixels range from `edgeGreyMin` (not covered) to `edgeGreyMax` (fully covered).
    std::int32_t edgeGreyMin = 255;
    std::int32_t edgeGreyMax = 255;
    bool blurEnabled = false;
    /// Side of the blur window, in pixels.
    std::int32_t blurSize = 0;

    /// Their sum is the number of layers that get the first-layer amounts.
    std::int32_t firstLayers = 0;
    std::int32_t firstLayersExtra = 0;

    /// When set, cut points are multiplied by `scaleX` and `scaleY`.
    bool modelScaleShrink = false;
    float scaleX = 0;
    float scaleY = 0;
};
