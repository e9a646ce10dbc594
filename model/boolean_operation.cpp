#include "model/boolean_operation.h"

#include <algorithm>

namespace qel {

void BooleanOperation::LineSegmentIntersectsPlane(const FVector3D& a, const FVector3D& b, float z,
                                                  std::vector<FVector2D>& out) {
    if (z < std::min(a.z, b.z) || z > std::max(a.z, b.z)) return;
    if (a.z == z) {
        out.emplace_back(a);
    } else if (b.z == z) {
        out.emplace_back(b);
    } else {
        const float t = (z - a.z) / (b.z - a.z);
        out.emplace_back(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
    }
}

void BooleanOperation::TriangleIntersectsPlane(const FVector3D* tri, float z, std::vector<FVector2D>& out) {
    for (int i = 0; i < 3; ++i) LineSegmentIntersectsPlane(tri[i], tri[(i + 1) % 3], z, out);
}

}  // namespace qel
