#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "foundation/numeric_cast.h"
#include "geometry/vexa_math_helper.h"

namespace {

using Point = QelTripleInt;
using Vector = TripleInt64;
using Points = std::span<const Point>;
__extension__ using Int128 = __int128;

Vector widened(const Point& p) { return {p.x, p.y, p.z}; }

Vector operator-(const Point& a, const Point& b) {
    return {int64_t{a.x} - b.x, int64_t{a.y} - b.y, int64_t{a.z} - b.z};
}

Vector cross(const Vector& a, const Vector& b) { return VexaMathHelper::crossProduct(a, b); }

/// Wide enough for two cross products.
Int128 dot(const Vector& a, const Vector& b) { return Int128{a.x} * b.x + Int128{a.y} * b.y + Int128{a.z} * b.z; }

bool isZero(const Vector& v) { return v == Vector{}; }

Point rounded(const DVector3D& p) { return {roundTo(p.x), roundTo(p.y), roundTo(p.z)}; }

bool boxesOverlap(Points a, Points b) {
    const auto meet = [&](int32_t Point::*axis) {
        const auto [lowA, highA] = std::ranges::minmax(a, {}, axis);
        const auto [lowB, highB] = std::ranges::minmax(b, {}, axis);
        return lowA.*axis <= highB.*axis && lowB.*axis <= highA.*axis;
    };
    return meet(&Point::x) && meet(&Point::y) && meet(&Point::z);
}

/// The moments of a segment's two ends about a line. Each is zero for an end on the line, and they point the same way
/// when the ends are on opposite sides of it.
struct EndMoments {
    Vector start;
    Vector end;

    EndMoments(const Point* segment, const Point* line)
        : start(cross(segment[0] - line[0], line[1] - line[0])), end(cross(line[1] - line[0], segment[1] - line[0])) {}

    bool reachLine() const { return dot(start, end) >= 0; }
    bool endOnLine() const { return isZero(start) || isZero(end); }
};

DVector3D contactPoint(const Point* s1, const Point* s2) {
    const EndMoments second(s2, s1);
    if (second.endOnLine()) return DVector3D(isZero(second.start) ? s2[0] : s2[1]);
    const EndMoments first(s1, s2);
    if (first.endOnLine()) return DVector3D(isZero(first.start) ? s1[0] : s1[1]);
    const double before = VexaMathHelper::length(first.start);
    return DVector3D(s1[0]) + DVector3D(s1[1] - s1[0]) * (before / (before + VexaMathHelper::length(first.end)));
}

/// Whether each plane through the line ab and one corner separates the other two corners.
bool linePierces(const Point& a, const Point& b, const Point* tri) {
    for (int corner = 0; corner < 3; ++corner) {
        const Vector normal = cross(b - a, tri[corner] - a);
        if ((dot(normal, tri[(corner + 1) % 3] - a) > 0) == (dot(normal, tri[(corner + 2) % 3] - a) > 0)) return false;
    }
    return true;
}

/// The vector areas of the three triangles that p makes with the edges.
using Fan = std::array<Vector, 3>;

/// Nothing if p is off the triangle's plane or, with `bbox`, outside its box.
std::optional<Fan> fanAround(const Point& p, const Point* tri, bool bbox) {
    if (bbox && !boxesOverlap({&p, 1}, {tri, 3})) return std::nullopt;
    const Vector a = tri[0] - p;
    const Vector b = tri[1] - p;
    const Vector c = tri[2] - p;
    if (dot(cross(a, b), c) != 0) return std::nullopt;
    return Fan{cross(a, b), cross(b, c), cross(c, a)};
}

bool noneAgainst(const Fan& fan, const Vector& reference) {
    return std::ranges::all_of(fan, [&](const Vector& area) { return dot(area, reference) >= 0; });
}

}  // namespace

int64_t VexaMathHelper::dotProduct(const QelTripleInt& a, const QelTripleInt& b) {
    return dotProduct(widened(a), widened(b));
}

int64_t VexaMathHelper::dotProduct(const TripleInt64& a, const TripleInt64& b) {
    return static_cast<int64_t>(dot(a, b));
}

TripleInt64 VexaMathHelper::crossProduct(const QelTripleInt& a, const QelTripleInt& b) {
    return crossProduct(widened(a), widened(b));
}

TripleInt64 VexaMathHelper::crossProduct(const TripleInt64& a, const TripleInt64& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

bool VexaMathHelper::isSamePnt(const QelTripleInt& a, const QelTripleInt& b, int eps) {
    const Vector gap = a - b;
    return std::abs(gap.x) <= eps && std::abs(gap.y) <= eps && std::abs(gap.z) <= eps;
}

bool VexaMathHelper::segInterSeg(const QelTripleInt* s1, const QelTripleInt* s2, bool bbox) {
    if (bbox && !boxesOverlap({s1, 2}, {s2, 2})) return false;
    const EndMoments second(s2, s1);
    const bool coplanar = dot(second.start, s2[1] - s1[0]) == 0;
    return coplanar && second.reachLine() && EndMoments(s1, s2).reachLine();
}

bool VexaMathHelper::segInterSeg(const QelTripleInt* s1, const QelTripleInt* s2, DVector3D& out, bool bbox) {
    if (!segInterSeg(s1, s2, bbox)) return false;
    out = contactPoint(s1, s2);
    return true;
}

bool VexaMathHelper::segInterSeg(const QelTripleInt* s1, const QelTripleInt* s2, QelTripleInt& out, bool bbox) {
    if (!segInterSeg(s1, s2, bbox)) return false;
    out = rounded(contactPoint(s1, s2));
    return true;
}

bool VexaMathHelper::segInterSeg0(const QelTripleInt* s1, const QelTripleInt* s2, bool bbox) {
    return segInterSeg(s1, s2, bbox) && !EndMoments(s2, s1).endOnLine() && !EndMoments(s1, s2).endOnLine();
}

bool VexaMathHelper::segInterSeg0(const QelTripleInt* s1, const QelTripleInt* s2, QelTripleInt& out, bool bbox) {
    if (!segInterSeg0(s1, s2, bbox)) return false;
    out = rounded(contactPoint(s1, s2));
    return true;
}

bool VexaMathHelper::segInterTri(const QelTripleInt& a, const QelTripleInt& b, const QelTripleInt* tri,
                                 const QelTripleInt& n, DVector3D& out, bool bbox) {
    if (bbox && !boxesOverlap(std::array{a, b}, {tri, 3})) return false;
    const auto isAbove = [&](const Point& p) { return dot(p - tri[0], widened(n)) > 0; };
    if (isAbove(a) == isAbove(b) || !linePierces(a, b, tri)) return false;
    lineInterPlane(DVector3D(a), DVector3D(b), DVector3D(tri[0]), DVector3D(n).normalized(), out);
    return true;
}

bool VexaMathHelper::segInterTri(const QelTripleInt& a, const QelTripleInt& b, const QelTripleInt* tri,
                                 const QelTripleInt& n, QelTripleInt& out, bool bbox) {
    DVector3D crossing;
    if (!segInterTri(a, b, tri, n, crossing, bbox)) return false;
    out = rounded(crossing);
    return true;
}

bool VexaMathHelper::pntOnSeg(const QelTripleInt& p, const QelTripleInt& a, const QelTripleInt& b, bool bbox) {
    if (bbox && !boxesOverlap({&p, 1}, std::array{a, b})) return false;
    return isZero(cross(p - a, p - b));
}

bool VexaMathHelper::pntOnSeg0(const QelTripleInt& p, const QelTripleInt& a, const QelTripleInt& b, bool bbox) {
    return p != a && p != b && pntOnSeg(p, a, b, bbox);
}

bool VexaMathHelper::pntOnTri(const QelTripleInt& p, const QelTripleInt* tri, const QelTripleInt& n, bool bbox) {
    const auto fan = fanAround(p, tri, bbox);
    return fan && noneAgainst(*fan, widened(n));
}

bool VexaMathHelper::pntOnTri(const QelTripleInt& p, const QelTripleInt* tri, bool bbox) {
    const auto fan = fanAround(p, tri, bbox);
    if (!fan) return false;
    const auto reference = std::ranges::find_if_not(*fan, isZero);
    return reference == fan->end() || noneAgainst(*fan, *reference);
}

bool VexaMathHelper::pntOnTri0(const QelTripleInt& p, const QelTripleInt* tri, const QelTripleInt& n, bool bbox) {
    const auto fan = fanAround(p, tri, bbox);
    return fan && std::ranges::none_of(*fan, isZero) && noneAgainst(*fan, widened(n));
}

bool VexaMathHelper::pntOnTri0(const QelTripleInt& p, const QelTripleInt* tri, bool bbox) {
    const auto fan = fanAround(p, tri, bbox);
    return fan && std::ranges::none_of(*fan, isZero) && noneAgainst(*fan, fan->front());
}

void VexaMathHelper::pntDistSeg(const QelTripleInt& p, const QelTripleInt& a, const QelTripleInt& b,
                                QelTripleInt& nearest) {
    if (dot(p - a, b - a) <= 0) {
        nearest = a;
    } else if (dot(p - b, a - b) <= 0) {
        nearest = b;
    } else {
        const DVector3D direction = DVector3D(b - a).normalized();
        const DVector3D foot = DVector3D(a) + direction * DVector3D::dotProduct(DVector3D(p - a), direction);
        nearest = {truncateTo(foot.x), truncateTo(foot.y), truncateTo(foot.z)};
    }
}
