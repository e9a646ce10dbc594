#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "foundation/math/vectors.h"
#include "slicing/contour/cut_graph.h"

/// Where a horizontal plane cuts one face; its direction means nothing.
struct PlaneCutModelInterSeg {
    FVector2D a;
    FVector2D b;
    std::int32_t aIndex = -1;  ///< among the welded points; the chaining fills both
    std::int32_t bIndex = -1;
    FVector3D normal;  ///< of the face
};

/// Chains the segments of a plane cut into contours that have the solid on their left, as the faces' normals tell.
/// Contours are appended, and each repeats its first point.
class GenClosedPathsByNorm {
public:
    using Contour = std::vector<FVector2D>;

    /// Ends within 0.002 mm on both axes are one point.
    static void GenClosedPaths(std::vector<PlaneCutModelInterSeg>& segments, std::vector<Contour>& contours);
    /// The same, but ends are one point only bit for bit: the contours pass through every end, as the faces do.
    static void GenExactClosedPaths(std::vector<PlaneCutModelInterSeg>& segments, std::vector<Contour>& contours);
    static void GenLayerClosedPaths_(const std::vector<FVector2D>& points, const SlicerPntConns& connections,
                                     std::vector<Contour>& contours);
    /// Joins and closes the pieces, nearest ends first, until none is left; one that ends where it starts is closed
    /// already. One of only two points is dropped.
    static void ProcessOpenPaths_(std::list<Contour>& openPieces, std::vector<Contour>& contours);
};
