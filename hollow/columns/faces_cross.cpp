#include "hollow/columns/faces_cross.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/math/vectors.h"

namespace {

/// How far from a face's plane a corner may lie, for rounding, and still count as lying in it (mm).
constexpr double kInPlane = 1e-5;

std::array<FVector3D, 3> cornersOf(const DigEmptyTri& face) { return {face.pnt0, face.pnt1, face.pnt2}; }

bool pierces(const DigEmptyTri& edges, const DigEmptyTri& face) {
    const std::array<FVector3D, 3> faceCorners = cornersOf(face);
    const DVector3D a(face.pnt0), b(face.pnt1), c(face.pnt2);
    const DVector3D normal = DVector3D::crossProduct(b - a, c - a);
    const std::array<FVector3D, 3> corners = cornersOf(edges);
    for (int k = 0; k < 3; ++k) {
        const FVector3D& from = corners[k];
        const FVector3D& to = corners[(k + 1) % 3];
        if (std::ranges::find(faceCorners, from) != faceCorners.end() ||
            std::ranges::find(faceCorners, to) != faceCorners.end()) {
            continue;
        }
        const DVector3D p(from), q(to);
        const double above = DVector3D::dotProduct(p - a, normal), below = DVector3D::dotProduct(q - a, normal);
        // An edge that lies in the face's plane, as on the flat side of a column, passes through nothing.
        const double slack = kInPlane * normal.length();
        if (!(above * below < 0) || std::abs(above) <= slack || std::abs(below) <= slack) continue;
        const DVector3D meet = p + (q - p) * (above / (above - below));
        // Clear of the face's edges: an edge that only touches another face along its rim passes through nothing.
        const auto inside = [&](const DVector3D& start, const DVector3D& end) {
            return DVector3D::dotProduct(DVector3D::crossProduct(end - start, meet - start), normal) >
                   slack * (end - start).length();
        };
        if (inside(a, b) && inside(b, c) && inside(c, a)) return true;
    }
    return false;
}

}  // namespace

bool facesCross(const DigEmptyTri& first, const DigEmptyTri& second) {
    return pierces(first, second) || pierces(second, first);
}

PlanBox PlanBox::of(const DigEmptyTri& face) {
    return {std::min({face.pnt0.x, face.pnt1.x, face.pnt2.x}), std::min({face.pnt0.y, face.pnt1.y, face.pnt2.y}),
            std::max({face.pnt0.x, face.pnt1.x, face.pnt2.x}), std::max({face.pnt0.y, face.pnt1.y, face.pnt2.y})};
}
