#pragma once

#include <vector>

#include "foundation/math/vectors.h"

namespace qel {

/// Plain cuts with the horizontal plane at height `z`. Cut points are appended as found, duplicates included.
class BooleanOperation {
public:
    /// At most one point; a segment that lies in the plane gives its first end.
    static void LineSegmentIntersectsPlane(const FVector3D& a, const FVector3D& b, float z,
                                           std::vector<FVector2D>& out);
    /// The cuts of the three edges of `tri`, in winding order.
    static void TriangleIntersectsPlane(const FVector3D* tri, float z, std::vector<FVector2D>& out);
};

}  // namespace qel
