#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "foundation/math/bound_box.h"
#include "foundation/math/generic_matrix.h"
#include "foundation/math/int_points.h"
#include "foundation/math/matrix.h"
#include "foundation/math/vectors.h"

namespace ClipperLib {
struct IntPoint;
}

/// The geometry toolbox: stateless functions, safe on any thread. Their bodies are in `predicates/`.
///
/// - "Within eps" is a test per axis, inclusive; never a Euclidean one.
/// - A triangle is a pointer to three points, counter-clockwise about its normal `n`; a segment pointer is to two.
/// - A ring closes by itself, has a positive area when counter-clockwise, and contains its boundary.
/// - A point on a plane counts as below it.
/// - `bbox` first compares the bounding boxes. Without it, collinear elements that lie apart count as touching.
/// - Differences of integer coordinates must fit in 32 bits; the integer tests are then exact.
/// - Angles are in radians, and plain arrays are `m[row][column]`.
class VexaMathHelper {
public:
    using IntPair = std::pair<int, int>;
    using FMatrix3x3 = GenericMatrix<3, 3, float>;

    // ---- Products, lengths and point equality

    static double dotProduct(const FVector2D& a, const FVector2D& b) {
        return DVector2D::dotProduct(DVector2D(a), DVector2D(b));
    }
    static int64_t dotProduct(const PairInt& a, const PairInt& b) { return int64_t{a.x} * b.x + int64_t{a.y} * b.y; }
    static int64_t dotProduct(const IntPair& a, const IntPair& b) {
        return int64_t{a.first} * b.first + int64_t{a.second} * b.second;
    }
    /// Of a - origin and b - origin.
    static int64_t dotProduct(const IntPair& origin, const IntPair& a, const IntPair& b);
    static int64_t dotProduct(const QelTripleInt& a, const QelTripleInt& b);
    static int64_t dotProduct(const TripleInt64& a, const TripleInt64& b);

    static double crossProduct(const FVector2D& a, const FVector2D& b) {
        return DVector2D::crossProduct(DVector2D(a), DVector2D(b));
    }
    static int64_t crossProduct(const PairInt& a, const PairInt& b) { return int64_t{a.x} * b.y - int64_t{a.y} * b.x; }
    /// Of a - origin and b - origin.
    static int64_t crossProduct(const IntPair& origin, const IntPair& a, const IntPair& b);
    static TripleInt64 crossProduct(const QelTripleInt& a, const QelTripleInt& b);
    static TripleInt64 crossProduct(const TripleInt64& a, const TripleInt64& b);

    static int manhattanDistance(const PairInt& a, const PairInt& b) { return (a - b).manLen(); }
    template <class T>
    static double manhattanDistance(const Vector2<T>& a, const Vector2<T>& b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y);
    }
    template <class T>
    static double manhattanDistance(const Vector3<T>& a, const Vector3<T>& b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
    }

    static double sqLen(const FVector2D& v) { return DVector2D(v).lengthSquared(); }
    static double sqLen(const FVector3D& v) { return DVector3D(v).lengthSquared(); }
    static double sqDist(const FVector2D& a, const FVector2D& b) { return sqLen(a - b); }
    static double sqDist(const FVector3D& a, const FVector3D& b) { return sqLen(a - b); }
    static double sqDist(const DVector3D& a, const DVector3D& b) { return (a - b).lengthSquared(); }
    static double length(const FVector2D& v) { return DVector2D(v).length(); }
    static double length(const PairInt& v) { return DVector2D(v.x, v.y).length(); }
    static double length(const TripleInt64& v) { return DVector3D(v).length(); }

    template <class T>
    static bool isSamePnt(const Vector2<T>& a, const Vector2<T>& b, double eps) {
        return std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps;
    }
    template <class T>
    static bool isSamePnt(const Vector3<T>& a, const Vector3<T>& b, double eps) {
        return std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps && std::abs(a.z - b.z) <= eps;
    }
    static bool isSamePnt(const PairInt& a, const PairInt& b, int eps) {
        return std::abs(int64_t{a.x} - b.x) <= eps && std::abs(int64_t{a.y} - b.y) <= eps;
    }
    static bool isSamePnt(const QelTripleInt& a, const QelTripleInt& b, int eps);
    static bool isSamePnt(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b, int eps);

    /// Whether the closed intervals [a0, a1] and [b0, b1] meet.
    static bool overlap(float a0, float a1, float b0, float b1) { return !(a1 < b0) && !(a0 > b1); }

    // ---- Keys and ring indices

    static constexpr uint64_t pntKey(int x, int y) {
        return uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y);
    }
    static constexpr uint64_t pntKey(const PairInt& p) { return pntKey(p.x, p.y); }
    static constexpr void revPntKey(uint64_t key, int& x, int& y) {
        x = static_cast<int>(key >> 32);
        y = static_cast<int>(key);
    }
    /// Of the directed edge a -> b.
    static constexpr uint64_t edgeKey2(int a, int b) { return pntKey(a, b); }
    /// Of the undirected edge; `revEdgeKey` gives the smaller index first.
    static constexpr uint64_t edgeKey(int a, int b) { return a < b ? pntKey(a, b) : pntKey(b, a); }
    static constexpr void revEdgeKey(uint64_t key, int& a, int& b) { revPntKey(key, a, b); }
    /// The position of `key` among sorted keys, or -1.
    static int biFindCellIdx(const std::vector<uint64_t>& keys, uint64_t key);

    static constexpr int nxtIdx(int i, int n) { return i + 1 == n ? 0 : i + 1; }
    static constexpr int preIdx(int i, int n) { return i == 0 ? n - 1 : i - 1; }

    // ---- Angles, rotations and plain matrices

    static constexpr double dDegreesToRadians(double degrees) { return qel::degreesToRadians(degrees); }
    static constexpr double dRadiansToDegrees(double radians) { return qel::radiansToDegrees(radians); }
    /// Counter-clockwise.
    static FVector2D rotate(const FVector2D& v, float angle);
    static DVector2D rotate(const DVector2D& v, double angle);
    static FVector2D rotateAround(const FVector2D& p, const FVector2D& center, float angle);
    /// Writes the right-handed rotation about a unit axis.
    static void rotateAroundAxis(const DVector3D& axis, double angle, double m[3][3]);
    /// The angle in [0, 2 pi] from u to v, counter-clockwise about `ref`; 0 if either is zero.
    static double radianBetweenSimple(const FVector3D& u, const FVector3D& v, const FVector3D& ref);
    /// The direction of the part of w that is perpendicular to v. The second form takes v as a unit vector.
    static FVector3D getPerpDirection(const FVector3D& v, const FVector3D& w);
    static FVector3D getPerpDirection1(const FVector3D& v, const FVector3D& w);

    static DVector3D mat3x3Product(const double m[3][3], const DVector3D& v);
    static DVector3D mat3x3Product(const double m[3][3], const FVector3D& v);
    static FVector3D mat3x3Product(const float m[3][3], const FVector3D& v);
    static FVector3D mat3x3Product(const FMatrix3x3& m, const FVector3D& v);
    /// product = a * b; it may be one of the factors.
    static void mat3x3Product(const double a[3][3], const double b[3][3], double product[3][3]);
    static void mat3x3Product(const FMatrix3x3& a, const FMatrix3x3& b, FMatrix3x3& product);
    static void mat4x4Product(const double a[4][4], const double b[4][4], double product[4][4]);
    static void transToMat4x4(const DVector3D& shift, double m[4][4]);
    static void mat3x3ToMat4x4(const double from[3][3], double to[4][4]);
    /// Keeps the last row and column of `to`.
    static void mat3x3ToMat4x4(const double from[3][3], FMatrix4x4& to);
    /// Every matrix object involved becomes `General`, a source too.
    static void mat4x4ToMat4x4(const double from[4][4], double to[4][4]);
    static void mat4x4ToMat4x4(const double from[4][4], FMatrix4x4& to);
    static void mat4x4ToMat4x4(const double from[4][4], DMatrix4x4& to);
    static void mat4x4ToMat4x4(FMatrix4x4& from, double to[4][4]);
    static void mat4x4ToMat4x4(DMatrix4x4& from, double to[4][4]);

    // ---- Lines, planes and segments

    /// Where the infinite line p0 p1 meets the plane through q. False, with `out` untouched, if |n . (p1 - p0)| < eps.
    static bool lineInterPlane(const FVector3D& p0, const FVector3D& p1, const FVector3D& q, const FVector3D& n,
                               FVector3D& out, float eps);
    /// An exactly parallel line gives p0.
    static void lineInterPlane(const DVector3D& p0, const DVector3D& p1, const DVector3D& q, const DVector3D& n,
                               DVector3D& out);
    static double pntDistLine(const FVector2D& p, const FVector2D& a, const FVector2D& b);
    static double pntDistLine(const FVector2D& p, const FVector2D& a, const FVector2D& b, FVector2D& foot);
    static double pntDistLine(const FVector3D& p, const FVector3D& a, const FVector3D& b);
    static double pntDistLine(const FVector3D& p, const FVector3D& a, const FVector3D& b, FVector3D& foot);
    /// Unsigned, from the plane through q with the unit normal n.
    static double pntDistPlane(const FVector3D& p, const FVector3D& q, const FVector3D& n);
    static double pntDistPlane(const FVector3D& p, const FVector3D& q, const FVector3D& n, FVector3D& foot);
    /// The projection of p on the infinite line ab.
    static FVector3D getProjPnt(const FVector3D& a, const FVector3D& b, const FVector3D& p);
    static double pntDistSeg(const FVector2D& p, const FVector2D& a, const FVector2D& b, FVector2D& nearest);
    static double pntDistSeg(const FVector3D& p, const FVector3D& a, const FVector3D& b, FVector3D& nearest);
    static double pointDistSegment(const FVector3D& p, const FVector3D& a, const FVector3D& b, FVector3D& nearest) {
        return pntDistSeg(p, a, b, nearest);
    }
    static void nearestPntOnSeg(const FVector3D& p, const FVector3D& a, const FVector3D& b, FVector3D& nearest);
    /// `kind` is 0 if the common perpendicular meets both segments, 1 if the distance was taken from an end point.
    static double segDistSeg(const FVector3D& p1, const FVector3D& p2, const FVector3D& q1, const FVector3D& q2,
                             FVector3D& onP, FVector3D& onQ, int& kind);
    /// For `parallel` lines the points are p1 and its foot on the other line.
    static double lineDistLine(const DVector3D& p1, const DVector3D& p2, const DVector3D& q1, const DVector3D& q2,
                               DVector3D& onP, DVector3D& onQ, bool& parallel);
    /// Whether ab and cd cross or touch.
    static bool segInterSeg(const FVector2D& a, const FVector2D& b, const FVector2D& c, const FVector2D& d, bool bbox);

    // ---- Triangles

    static void getTriBoundBox(const FVector3D* tri, BoundBox2D& box);
    static void getTriBoundBox(const FVector3D* tri, BoundBox& box);
    /// n is the unit normal, or zero for a triangle that is no more than its edges.
    static double pntDistTri(const FVector3D& p, const FVector3D* tri, const FVector3D& n);
    static double pntDistTri(const FVector3D& p, const FVector3D* tri, const FVector3D& n, FVector3D& nearest);
    /// Whether p is within eps of an edge, or anywhere in the prism over the triangle.
    static bool checkPntInTri(const FVector3D& p, const FVector3D* tri, const FVector3D& n, double eps);
    static bool checkPointIsInTriangle(const FVector3D& p, const FVector3D* tri, const FVector3D& n, double eps) {
        return checkPntInTri(p, tri, n, eps);
    }
    /// Whether p is in the open prism.
    static bool checkPntInTriStrict(const FVector3D& p, const FVector3D* tri, const FVector3D& n);
    /// Whether p0 p1 passes through the triangle. `out` is written as soon as it passes through the plane.
    static bool checkSegInterTri(const FVector3D& p0, const FVector3D& p1, const FVector3D* tri, const FVector3D& n,
                                 FVector3D& out, double eps, bool bbox);
    static bool checkSegmentInterTri(const FVector3D& p0, const FVector3D& p1, const FVector3D* tri, const FVector3D& n,
                                     FVector3D& out, double eps, bool bbox) {
        return checkSegInterTri(p0, p1, tri, n, out, eps, bbox);
    }
    static bool intersect(const FVector3D& p0, const FVector3D& p1, const FVector3D* tri, const FVector3D& n,
                          FVector3D& out, double eps) {
        return checkSegInterTri(p0, p1, tri, n, out, eps, /*bbox=*/true);
    }
    static bool checkSegInterTriStrict(const FVector3D& p0, const FVector3D& p1, const FVector3D* tri,
                                       const FVector3D& n, FVector3D& out, bool bbox);
    /// These two take the plane from the corners; n serves only the inside test.
    static bool checkSegInterTri(const FVector3D& p0, const FVector3D& p1, const FVector3D* tri, const FVector3D& n,
                                 double eps);
    static bool checkSegmentInterTri(const FVector3D& p0, const FVector3D& p1, const FVector3D* tri, const FVector3D& n,
                                     double eps) {
        return checkSegInterTri(p0, p1, tri, n, eps);
    }
    /// The same for the vertical segment over p, within 0.002.
    static bool vertSegInterTri(const FVector2D& p, double zLow, double zHigh, const FVector3D* tri, const FVector3D& n,
                                FVector3D& out);

    // ---- Measures and containment of rings

    static double area(const std::vector<FVector2D>& ring);
    /// The vector area: normal to a planar ring by the right-hand rule, and as long as the ring is large.
    static FVector3D area(const std::vector<FVector3D>& ring);
    /// Twice the signed area.
    static int64_t area2(const std::vector<PairInt>& ring);
    static int64_t area2(const std::vector<ClipperLib::IntPoint>& ring);

    static void getPathBound(const std::vector<FVector2D>& path, BoundBox2D& box);
    static void getPathBound(const std::vector<FVector2D>& path, float& minX, float& maxX, float& minY, float& maxY);
    /// Without `reset` the given bounds are grown.
    static void getPathBound(const std::vector<PairInt>& path, int& minX, int& maxX, int& minY, int& maxY, bool reset);
    static void getPathBound(const std::vector<FVector3D>& path, BoundBox& box);

    /// By the even-odd rule.
    static bool pntInClosedPath(const FVector2D& p, const std::vector<FVector2D>& ring);
    static bool pntInClosedPathInt(const PairInt& p, const std::vector<PairInt>& ring);
    /// For rings that do not cross: tests one point 0.001 to the left (or right) of an edge of `inner`.
    static bool pathContainPath(const std::vector<FVector2D>& outer, const std::vector<FVector2D>& inner,
                                bool leftSide);
    /// For rings that do not cross, of any orientation; they may touch.
    static bool pathContainPathInt(const std::vector<PairInt>& outer, const std::vector<PairInt>& inner);

    // ---- Tidying paths

    /// Of each run of points within `tol` keeps the last, and drops the points at the end that repeat the first.
    static void removeRepeatedPnts(std::vector<FVector2D>& ring, float tol);
    static void removeRepeatedPnts(std::vector<PairInt>& ring, int tol);
    static void removeRepeatedPnts(std::vector<ClipperLib::IntPoint>& ring, int tol);
    static void removeRepeatedPnts0(std::vector<PairInt>& ring);
    /// Drops the points of a closed ring that lie within `tol` of the chord between the points kept around them, so
    /// that the ring moves by `tol` at the most. The first point stays, no chord is longer than `longest`, and none
    /// spans more than a few dozen points.
    static void dropPointsNearChords(std::vector<ClipperLib::IntPoint>& ring, double tol, double longest);
    /// Of each run of near points keeps the first; a path that ends on its first point still does.
    /// Near is below `len` in 2D, and up to `len` in 3D.
    static void eliminatePathTinySegs(std::vector<FVector2D>& path, double len);
    static void eliminatePathTinySegs(std::vector<FVector3D>& path, double len);
    /// Joins edges that turn by less than 3 degrees. A result with three or more corners starts AND ends with the
    /// ring's last point.
    static void mergePathSegs(std::vector<FVector2D>& ring);
    /// Reverses a ring that runs clockwise about `dir`; its first point stays first.
    static void checkPathDir(std::vector<FVector3D>& ring, const FVector3D& dir);
    static void convertToClipperPath(const std::vector<PairInt>& path, std::vector<ClipperLib::IntPoint>& out);

    // ---- Sampling; `out` is replaced

    /// Equal steps from a to b, each shorter than `spacing` on every axis; only the ends if it is not positive.
    static void sampleSeg(const FVector2D& a, const FVector2D& b, double spacing, std::vector<FVector2D>& out);
    static void sampleSeg(const FVector3D& a, const FVector3D& b, double spacing, std::vector<FVector3D>& out);
    static void sampleSeg(const DVector2D& a, const DVector2D& b, double spacing, std::vector<DVector2D>& out);
    static void sampleSeg(const DVector3D& a, const DVector3D& b, double spacing, std::vector<DVector3D>& out);
    static void sampleSeg(const FVector2D& a, const FVector2D& b, double spacingX, double spacingY,
                          std::vector<FVector2D>& out);
    static void samplePath(const std::vector<FVector2D>& ring, double spacing, std::vector<FVector2D>& out);
    static void samplePath(const std::vector<FVector2D>& ring, double spacingX, double spacingY,
                           std::vector<FVector2D>& out);
    /// At least three points, counter-clockwise from (radius, 0).
    static void genCircle(float radius, int count, std::vector<FVector2D>& out);
    /// The cells to the left of a step to one of the eight neighbours; no step leaves `out` as it is.
    static void getLeftCells(int x0, int y0, int x1, int y1, std::vector<IntPair>& out);

    // ---- Exact tests in the integer plane

    /// Whether p is in the closed box of two corners; `ordered` promises that c1 is the lower one.
    static bool boxOverlap(const PairInt& p, const PairInt& c1, const PairInt& c2, bool ordered);
    /// Without `bbox`: whether p is on the line ab.
    static bool pntOnSeg(const PairInt& p, const PairInt& a, const PairInt& b, bool bbox);
    static bool segInterSeg(const PairInt* s1, const PairInt* s2, bool bbox);
    /// `out` is the first of s2[0], s2[1], s1[0], s1[1] that is on the other's line, or else the rounded crossing.
    static bool segInterSeg(const PairInt* s1, const PairInt* s2, PairInt& out, bool bbox);

    // ---- Exact tests in integer space. Names that end in 0 accept only proper crossings and interiors.
    // Integer crossing points are rounded half away from zero.

    static bool segInterSeg(const QelTripleInt* s1, const QelTripleInt* s2, bool bbox);
    static bool segInterSeg(const QelTripleInt* s1, const QelTripleInt* s2, QelTripleInt& out, bool bbox);
    static bool segInterSeg(const QelTripleInt* s1, const QelTripleInt* s2, DVector3D& out, bool bbox);
    static bool segInterSeg0(const QelTripleInt* s1, const QelTripleInt* s2, bool bbox);
    static bool segInterSeg0(const QelTripleInt* s1, const QelTripleInt* s2, QelTripleInt& out, bool bbox);
    /// Whether ab passes through the triangle's interior; a passage through its boundary may count or not.
    static bool segInterTri(const QelTripleInt& a, const QelTripleInt& b, const QelTripleInt* tri,
                            const QelTripleInt& n, QelTripleInt& out, bool bbox);
    static bool segInterTri(const QelTripleInt& a, const QelTripleInt& b, const QelTripleInt* tri,
                            const QelTripleInt& n, DVector3D& out, bool bbox);
    /// Without `bbox`: whether p is on the line ab.
    static bool pntOnSeg(const QelTripleInt& p, const QelTripleInt& a, const QelTripleInt& b, bool bbox);
    static bool pntOnSeg0(const QelTripleInt& p, const QelTripleInt& a, const QelTripleInt& b, bool bbox);
    /// The forms without n take a triangle of either orientation.
    static bool pntOnTri(const QelTripleInt& p, const QelTripleInt* tri, const QelTripleInt& n, bool bbox);
    static bool pntOnTri(const QelTripleInt& p, const QelTripleInt* tri, bool bbox);
    static bool pntOnTri0(const QelTripleInt& p, const QelTripleInt* tri, const QelTripleInt& n, bool bbox);
    static bool pntOnTri0(const QelTripleInt& p, const QelTripleInt* tri, bool bbox);
    /// `nearest` is truncated toward zero.
    static void pntDistSeg(const QelTripleInt& p, const QelTripleInt& a, const QelTripleInt& b, QelTripleInt& nearest);

    // ---- Bands between two paths. The outputs are replaced by three corners and three copies of the normal for each
    // triangle. Two counter-clockwise rings with `a` on top give normals that point outward.

    /// |a| + |b| - 2 + extra triangles round two rings. To close the band, repeat each ring's first point at its end.
    static void triangulateBetweenTwoPathsSimple(const std::vector<FVector3D>& a, const std::vector<FVector3D>& b,
                                                 std::vector<FVector3D>& verts, std::vector<FVector3D>& normals,
                                                 int extra);
    /// Pairs the points of two open paths; nothing unless they are equally many.
    static void triangulateBetweenTwoOpenPathsSimple(const std::vector<FVector3D>& a, const std::vector<FVector3D>& b,
                                                     std::vector<FVector3D>& verts, std::vector<FVector3D>& normals);
    static void triangulateBetweenTwoOpenPaths(const std::vector<FVector3D>& a, const std::vector<FVector3D>& b,
                                               std::vector<FVector3D>& verts, std::vector<FVector3D>& normals);
};

/// The point ids of a triangle.
struct TripleInt2 {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr int32_t operator[](int corner) const { return corner == 0 ? x : corner == 1 ? y : z; }
    constexpr bool operator==(const TripleInt2&) const = default;
};

/// Splits the triangle `ids` along one line, keeping its orientation. `vertexHits[k]` and `edgeHits[k]` are the ids of
/// the points where the line meets corner k and the edge from k to k + 1, or -1. `out` is empty if it does not cut.
void oneLineInterTri(const int* ids, const int* vertexHits, const int* edgeHits, std::vector<TripleInt2>& out);
