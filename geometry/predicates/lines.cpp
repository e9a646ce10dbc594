#include <cmath>

#include "geometry/vexa_math_helper.h"

namespace {

constexpr auto dot = FVector3D::dotProduct;

/// The part of p - a that runs along the line ab.
template <class Vector>
Vector alongLine(const Vector& p, const Vector& a, const Vector& b) {
    const Vector direction = (b - a).normalized();
    return direction * Vector::dotProduct(direction, p - a);
}

template <class Vector>
double distanceToLine(const Vector& p, const Vector& a, const Vector& b, Vector& foot) {
    const Vector along = alongLine(p, a, b);
    const double distance = (p - a - along).length();
    foot = a + along;
    return distance;
}

bool isAcute(const FVector2D& u, const FVector2D& v) { return VexaMathHelper::dotProduct(u, v) > 0; }
bool isAcute(const FVector3D& u, const FVector3D& v) { return dot(u, v) > 0; }

template <class Vector>
double distanceToSegment(const Vector& p, const Vector& a, const Vector& b, Vector& nearest) {
    const Vector point = !isAcute(p - a, b - a) ? a : !isAcute(p - b, a - b) ? b : a + alongLine(p, a, b);
    const double distance = p.distanceToPoint(point);
    nearest = point;
    return distance;
}

/// Where the segment ab meets the plane that holds another line and the `common` normal of both.
bool footOfCommonNormal(const FVector3D& a, const FVector3D& b, const FVector3D& otherPoint,
                        const FVector3D& otherDirection, const FVector3D& common, FVector3D& foot) {
    constexpr float kParallel = 1e-5f;
    return VexaMathHelper::lineInterPlane(a, b, otherPoint, FVector3D::normal(otherDirection, common), foot,
                                          kParallel) &&
           dot(foot - a, foot - b) <= 0;
}

bool strictlyOnOneSide(const FVector2D& a, const FVector2D& b, const FVector2D& p, const FVector2D& q) {
    const double sideP = VexaMathHelper::crossProduct(b - a, p - a);
    const double sideQ = VexaMathHelper::crossProduct(b - a, q - a);
    return (sideP > 0 && sideQ > 0) || (sideP < 0 && sideQ < 0);
}

}  // namespace

bool VexaMathHelper::lineInterPlane(const FVector3D& p0, const FVector3D& p1, const FVector3D& q, const FVector3D& n,
                                    FVector3D& out, float eps) {
    const FVector3D direction = p1 - p0;
    const double rise = dot(n, direction);
    if (std::abs(rise) < eps || rise == 0) return false;
    out = FVector3D(DVector3D(p0) + DVector3D(direction) * (dot(n, q - p0) / rise));
    return true;
}

void VexaMathHelper::lineInterPlane(const DVector3D& p0, const DVector3D& p1, const DVector3D& q, const DVector3D& n,
                                    DVector3D& out) {
    const double rise = DVector3D::dotProduct(n, p1 - p0);
    out = rise == 0 ? p0 : p0 + (p1 - p0) * (DVector3D::dotProduct(n, q - p0) / rise);
}

double VexaMathHelper::pntDistLine(const FVector2D& p, const FVector2D& a, const FVector2D& b) {
    FVector2D foot;
    return distanceToLine(p, a, b, foot);
}

double VexaMathHelper::pntDistLine(const FVector2D& p, const FVector2D& a, const FVector2D& b, FVector2D& foot) {
    return distanceToLine(p, a, b, foot);
}

double VexaMathHelper::pntDistLine(const FVector3D& p, const FVector3D& a, const FVector3D& b) {
    FVector3D foot;
    return distanceToLine(p, a, b, foot);
}

double VexaMathHelper::pntDistLine(const FVector3D& p, const FVector3D& a, const FVector3D& b, FVector3D& foot) {
    return distanceToLine(p, a, b, foot);
}

double VexaMathHelper::pntDistPlane(const FVector3D& p, const FVector3D& q, const FVector3D& n) {
    FVector3D foot;
    return pntDistPlane(p, q, n, foot);
}

double VexaMathHelper::pntDistPlane(const FVector3D& p, const FVector3D& q, const FVector3D& n, FVector3D& foot) {
    const FVector3D height = n * dot(p - q, n);
    foot = p - height;
    return height.length();
}

FVector3D VexaMathHelper::getProjPnt(const FVector3D& a, const FVector3D& b, const FVector3D& p) {
    return a + alongLine(p, a, b);
}

double VexaMathHelper::pntDistSeg(const FVector2D& p, const FVector2D& a, const FVector2D& b, FVector2D& nearest) {
    return distanceToSegment(p, a, b, nearest);
}

double VexaMathHelper::pntDistSeg(const FVector3D& p, const FVector3D& a, const FVector3D& b, FVector3D& nearest) {
    return distanceToSegment(p, a, b, nearest);
}

void VexaMathHelper::nearestPntOnSeg(const FVector3D& p, const FVector3D& a, const FVector3D& b, FVector3D& nearest) {
    const float span = b.distanceToPoint(a);
    const FVector3D direction = (b - a).normalized();
    const float t = dot(direction, p - a);
    if (t > 0 && t < span) {
        nearest = a + direction * t;
    } else {
        nearest = span / 2 > t ? a : b;
    }
}

double VexaMathHelper::segDistSeg(const FVector3D& p1, const FVector3D& p2, const FVector3D& q1, const FVector3D& q2,
                                  FVector3D& onP, FVector3D& onQ, int& kind) {
    constexpr double kMinSineSquared = 1e-5;  // flatter segments count as parallel
    const FVector3D alongP = (p2 - p1).normalized();
    const FVector3D alongQ = (q2 - q1).normalized();
    const FVector3D common = FVector3D::crossProduct(alongP, alongQ);
    FVector3D x;
    FVector3D y;
    if (sqLen(common) >= kMinSineSquared && footOfCommonNormal(p1, p2, q1, alongQ, common, x) &&
        footOfCommonNormal(q1, q2, p1, alongP, common, y)) {
        onP = x;
        onQ = y;
        kind = 0;
        return x.distanceToPoint(y);
    }

    double best = 1e9;
    const auto tryEnd = [&best](const FVector3D& end, const FVector3D& a, const FVector3D& b, FVector3D& onOwn,
                                FVector3D& onOther) {
        FVector3D nearest;
        const double distance = pntDistSeg(end, a, b, nearest);
        if (!(distance < best)) return;
        best = distance;
        onOwn = end;
        onOther = nearest;
    };
    tryEnd(p1, q1, q2, onP, onQ);
    tryEnd(p2, q1, q2, onP, onQ);
    tryEnd(q1, p1, p2, onQ, onP);
    tryEnd(q2, p1, p2, onQ, onP);
    kind = 1;
    return best;
}

double VexaMathHelper::lineDistLine(const DVector3D& p1, const DVector3D& p2, const DVector3D& q1, const DVector3D& q2,
                                    DVector3D& onP, DVector3D& onQ, bool& parallel) {
    const DVector3D alongQ = (q2 - q1).normalized();
    const DVector3D common = DVector3D::crossProduct((p2 - p1).normalized(), alongQ);
    const DVector3D acrossQ = DVector3D::normal(alongQ, common);
    const DVector3D unitCommon = common.normalized();
    parallel = acrossQ == DVector3D() || unitCommon == DVector3D();
    if (parallel) {
        onQ = q1 + alongLine(p1, q1, q2);
        onP = p1 + alongLine(onQ, p1, p2);  // p1 again, unless Q is a mere point
        return onP.distanceToPoint(onQ);
    }
    lineInterPlane(p1, p2, q1, acrossQ, onP);
    const double height = DVector3D::dotProduct(onP - q1, unitCommon);
    onQ = onP - unitCommon * height;
    return std::abs(height);
}

bool VexaMathHelper::segInterSeg(const FVector2D& a, const FVector2D& b, const FVector2D& c, const FVector2D& d,
                                 bool bbox) {
    if (bbox && !BoundBox2D(a, b).overlap(BoundBox2D(c, d))) return false;
    return !strictlyOnOneSide(a, b, c, d) && !strictlyOnOneSide(c, d, a, b);
}
