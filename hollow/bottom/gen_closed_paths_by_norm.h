#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "foundation/math/vectors.h"
#include "slicing/contour/cut_graph.h"

/// Where a horizontal plane cuts one face. What the cut keeps lies left of the way from `from()` to `to()`; the
/// chaining by normals reads neither.
struct PlaneCutModelInterSeg {
    FVector2D a;
    FVector2D b;
    std::int32_t aIndex = -1;  ///< among the welded points; the chaining fills both
    std::int32_t bIndex = -1;
    FVector3D normal;  ///< of the face
    /// Whether what the cut keeps lies left of the way from a to b: the face's part above the plane runs round it that
    /// way, whatever its normal says.
    bool keptOnLeft = true;

    const FVector2D& from() const { return keptOnLeft ? a : b; }
    const FVector2D& to() const { return keptOnLeft ? b : a; }
};

/// Chains the segments of a plane cut into contours that have the solid on their left, as the faces' normals tell or,
/// in the exact chaining, as the segments run. Contours are appended, and each repeats its first point.
class GenClosedPathsByNorm {
public:
    using Contour = std::vector<FVector2D>;

    /// Ends within 0.002 mm on both axes are one point.
    static void GenClosedPaths(std::vector<PlaneCutModelInterSeg>& segments, std::vector<Contour>& contours);
    /// Chains the segments as they run, from `from` to `to`, each once; ends are one point only bit for bit, so the
    /// contours pass through every end, as the faces do. Where several ways lead on from a point, a contour takes the
    /// one turning furthest left, so that contours touch there and do not cross, and solids that meet at a point get
    /// one each. A segment of no length is left out. Where the segments do not close, as round a faulty face, the
    /// chains left are closed as `ProcessOpenPaths_` closes them.
    static void GenExactClosedPaths(std::vector<PlaneCutModelInterSeg>& segments, std::vector<Contour>& contours);
    static void GenLayerClosedPaths_(const std::vector<FVector2D>& points, const SlicerPntConns& connections,
                                     std::vector<Contour>& contours);
    /// Joins and closes the pieces, nearest ends first, until none is left; one that ends where it starts is closed
    /// already. One of only two points is dropped.
    static void ProcessOpenPaths_(std::list<Contour>& openPieces, std::vector<Contour>& contours);
};
