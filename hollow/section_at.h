#pragma once

#include "foundation/mesh/vertex_for_each.h"
#include "slicing/contour/xy_path.h"

/// The closed contours of a mesh at height `z`; `source` holds its height buckets.
inline XYPath::Paths sectionAt(const VertexForEach& source, float z) {
    XYPath::Segments segments;
    const auto faces = source.begin();
    FVector3D corners[3];
    while (faces->getSliceVertexNormaFlagTravel(z, corners, nullptr, nullptr)) XYPath::triSlice(corners, z, segments);
    // Above and below a cavity there is nothing to chain, and the chaining would report an empty call as a fault.
    XYPath::Paths paths;
    if (!segments.empty()) XYPath::segsToPath(segments, paths, FVector2D(), /*joinOpen=*/true);
    return paths;
}
