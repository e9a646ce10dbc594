#include "geometry/vexa_math_helper.h"

namespace {

constexpr auto dot = FVector3D::dotProduct;
constexpr int kNext[3] = {1, 2, 0};

template <class Predicate>
bool anyEdge(const FVector3D* tri, Predicate holds) {
    return holds(tri[0], tri[1]) || holds(tri[1], tri[2]) || holds(tri[2], tri[0]);
}

/// Positive when p is on the outer side of the edge ab.
float outwardOf(const FVector3D& a, const FVector3D& b, const FVector3D& n, const FVector3D& p) {
    return dot(p - a, FVector3D::crossProduct(b - a, n));
}

bool inClosedPrism(const FVector3D& p, const FVector3D* tri, const FVector3D& n) {
    return !anyEdge(tri, [&](const FVector3D& a, const FVector3D& b) { return outwardOf(a, b, n, p) > 0; });
}

bool hasCollapsedEdge(const FVector3D* tri, double eps) {
    return anyEdge(tri, [eps](const FVector3D& a, const FVector3D& b) { return VexaMathHelper::isSamePnt(a, b, eps); });
}

/// Whether the three corners lie on one line, exactly.
bool isFlat(const FVector3D* tri) {
    const DVector3D first(tri[0]);
    return DVector3D::crossProduct(DVector3D(tri[1]) - first, DVector3D(tri[2]) - first) == DVector3D();
}

bool isNearBoundary(const FVector3D& p, const FVector3D* tri, double eps) {
    return anyEdge(tri, [&](const FVector3D& a, const FVector3D& b) {
        if (VexaMathHelper::isSamePnt(p, a, eps)) return true;
        FVector3D nearest;
        VexaMathHelper::pntDistSeg(p, a, b, nearest);
        return VexaMathHelper::isSamePnt(p, nearest, eps);
    });
}

bool onOppositeSides(const FVector3D& p0, const FVector3D& p1, const FVector3D& planePoint, const FVector3D& n) {
    return (dot(p0 - planePoint, n) > 0) != (dot(p1 - planePoint, n) > 0);
}

bool crossesPlaneOf(const FVector3D& p0, const FVector3D& p1, const FVector3D* tri, const FVector3D& n, bool bbox,
                    FVector3D& crossing) {
    if (bbox) {
        BoundBox box;
        VexaMathHelper::getTriBoundBox(tri, box);
        if (!box.overlap(BoundBox(p0, p1))) return false;
    }
    if (!onOppositeSides(p0, p1, tri[0], n)) return false;
    const FVector3D direction = p1 - p0;
    const float rise = dot(direction, n);
    // Rounding can put the ends of a segment that lies in the plane on opposite sides. A NaN point would then pass the
    // inside tests.
    const float t = rise == 0 ? 0 : dot(tri[0] - p0, n) / rise;
    crossing = FVector3D(DVector3D(p0) + DVector3D(direction) * t);
    return true;
}

}  // namespace

void VexaMathHelper::getTriBoundBox(const FVector3D* tri, BoundBox2D& box) {
    box.set(tri[0], tri[1]);
    box.combine(tri[2]);
}

void VexaMathHelper::getTriBoundBox(const FVector3D* tri, BoundBox& box) {
    box.set(tri[0], tri[1]);
    box.combine(tri[2]);
}

double VexaMathHelper::pntDistTri(const FVector3D& p, const FVector3D* tri, const FVector3D& n) {
    FVector3D nearest;
    return pntDistTri(p, tri, n, nearest);
}

double VexaMathHelper::pntDistTri(const FVector3D& p, const FVector3D* tri, const FVector3D& n, FVector3D& nearest) {
    if (!qel::fuzzyIsNull(sqLen(n)) && inClosedPrism(p, tri, n)) return pntDistPlane(p, tri[0], n, nearest);

    FVector3D bestPoint;
    double best = pntDistSeg(p, tri[0], tri[1], bestPoint);
    for (int edge = 1; edge < 3; ++edge) {
        FVector3D point;
        const double distance = pntDistSeg(p, tri[edge], tri[kNext[edge]], point);
        if (distance < best) {
            best = distance;
            bestPoint = point;
        }
    }
    nearest = bestPoint;
    return best;
}

bool VexaMathHelper::checkPntInTri(const FVector3D& p, const FVector3D* tri, const FVector3D& n, double eps) {
    // The prism comes first because it needs no square root. Over corners in one line it would be a whole plane.
    return (n != FVector3D() && inClosedPrism(p, tri, n) && !hasCollapsedEdge(tri, eps) && !isFlat(tri)) ||
           isNearBoundary(p, tri, eps);
}

bool VexaMathHelper::checkPntInTriStrict(const FVector3D& p, const FVector3D* tri, const FVector3D& n) {
    constexpr double kCollapsedEdge = 1e-6;  // mm
    return !hasCollapsedEdge(tri, kCollapsedEdge) &&
           !anyEdge(tri, [&](const FVector3D& a, const FVector3D& b) { return outwardOf(a, b, n, p) >= 0; });
}

bool VexaMathHelper::checkSegInterTri(const FVector3D& p0, const FVector3D& p1, const FVector3D* tri,
                                      const FVector3D& n, FVector3D& out, double eps, bool bbox) {
    return crossesPlaneOf(p0, p1, tri, n, bbox, out) && checkPntInTri(out, tri, n, eps);
}

bool VexaMathHelper::checkSegInterTriStrict(const FVector3D& p0, const FVector3D& p1, const FVector3D* tri,
                                            const FVector3D& n, FVector3D& out, bool bbox) {
    return crossesPlaneOf(p0, p1, tri, n, bbox, out) && checkPntInTriStrict(out, tri, n);
}

bool VexaMathHelper::checkSegInterTri(const FVector3D& p0, const FVector3D& p1, const FVector3D* tri,
                                      const FVector3D& n, double eps) {
    const FVector3D faceNormal = FVector3D::crossProduct(tri[1] - tri[0], tri[2] - tri[0]);
    FVector3D crossing;
    return crossesPlaneOf(p0, p1, tri, faceNormal, /*bbox=*/true, crossing) && checkPntInTri(crossing, tri, n, eps);
}

bool VexaMathHelper::vertSegInterTri(const FVector2D& p, double zLow, double zHigh, const FVector3D* tri,
                                     const FVector3D& n, FVector3D& out) {
    constexpr double kEdgeTolerance = 0.002;  // mm
    BoundBox2D box;
    getTriBoundBox(tri, box);
    if (!box.overlap(BoundBox2D(p))) return false;
    const FVector3D low(p, static_cast<float>(zLow));
    const FVector3D high(p, static_cast<float>(zHigh));
    if (!onOppositeSides(low, high, tri[0], n)) return false;
    out = FVector3D(p, static_cast<float>(zLow + dot(tri[0] - low, n) / n.z));
    return checkPntInTri(out, tri, n, kEdgeTolerance);
}
