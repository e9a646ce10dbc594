#pragma once

#include <array>
#include <optional>

#include "foundation/math/vectors.h"
#include "foundation/mesh/vertex_for_each.h"

struct VerticalCrossing {
    double z;
    int facing;  ///< +1 for a face that looks up, -1 for one that looks down
};

/// Where the vertical line through `spot` passes a triangle. A line through an edge passes one of its two faces.
inline std::optional<VerticalCrossing> verticalCrossing(const DVector2D& spot, const std::array<DVector3D, 3>& tri) {
    int winding = 0;
    double weights = 0, weightedZ = 0;
    for (int k = 0; k < 3; ++k) {
        const DVector2D a = DVector2D(tri[k]) - spot;
        const DVector2D b = DVector2D(tri[(k + 1) % 3]) - spot;
        const double side = DVector2D::crossProduct(a, b);
        winding += (a.y <= 0 && b.y > 0 && side > 0) - (b.y <= 0 && a.y > 0 && side < 0);
        weights += side;
        weightedZ += side * tri[(k + 2) % 3].z;
    }
    if (winding == 0 || weights == 0) return std::nullopt;
    return VerticalCrossing{weightedZ / weights, winding};
}

inline std::optional<VerticalCrossing> verticalCrossing(const FVector2D& spot, const std::array<FVector3D, 3>& tri) {
    return verticalCrossing(DVector2D(spot), {DVector3D(tri[0]), DVector3D(tri[1]), DVector3D(tri[2])});
}

/// Calls `visit(corners, face)` for the live faces of a front for box queries that come within `margin` of the vertical
/// line through `spot`.
template <class Visit>
void forFacesInColumn(const VertexForEach& cells, const FVector2D& spot, float margin, Visit visit) {
    const FVector2D rect[2] = {spot - FVector2D(margin, margin), spot + FVector2D(margin, margin)};
    std::array<FVector3D, 3> corners;
    for (const auto near = cells.begin();
         near->getSliceVertexNormaFlagXYTravel(rect, corners.data(), nullptr, nullptr);) {
        fIndex_t face;
        near->getCurrentFaceIdx(face);
        visit(corners, face);
    }
}
