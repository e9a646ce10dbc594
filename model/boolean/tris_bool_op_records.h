#pragma once

// The mesh graph of a boolean: both models' triangles near each other, on one integer grid.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/math/int_points.h"

/// Which models a point, edge or triangle belongs to: bit 0 the first, bit 1 the second.
using ModelBits = std::uint8_t;
constexpr ModelBits kFirstModel = 1;
constexpr ModelBits kSecondModel = 2;
constexpr ModelBits kBothModels = 3;

/// Where an edge or a triangle lies with respect to the other model. An edge may collect both kinds of evidence.
struct TrisBoolOpPlace {
    using Bits = std::uint8_t;
    static constexpr Bits kUndecided = 0;
    static constexpr Bits kOutside = 1;
    static constexpr Bits kInside = 2;
    static constexpr Bits kRemoved = 4;  ///< a triangle that was replaced by its pieces, or rejected
    static constexpr Bits kInHole = 8;   ///< an edge that was taken into a hole
};

enum class TrisBoolOpPntOnEdgeType : std::uint8_t {
    EdgeEnd,     ///< an end of the edge that touches nothing
    Mixed,       ///< recorded with two different kinds
    AtPoint,     ///< at the point `other`
    OnEdge,      ///< on the other model's edge `other`
    InTriangle,  ///< inside the other model's triangle `other`
};

struct TrisBoolOpPntOnEdge {
    QelTripleInt pnt;
    int index = 0;
    QelTripleInt offset;  ///< from the sort reference
    TrisBoolOpPntOnEdgeType kind{};
    int other = 0;
    std::int64_t sqDist = 0;  ///< of `offset`
};

/// A closed box on the grid.
struct TrisBoolOpBox {
    bool overlap(const TrisBoolOpBox& box) const {
        return min.x <= box.max.x && box.min.x <= max.x && min.y <= box.max.y && box.min.y <= max.y &&
               min.z <= box.max.z && box.min.z <= max.z;
    }
    /// 1 when it has no extent in x, 2 in y, 4 in z.
    std::uint8_t flatAxes() const { return (min.x == max.x) | (min.y == max.y) << 1 | (min.z == max.z) << 2; }

    QelTripleInt min, max;
};

struct TrisBoolOpTri {
    std::array<int, 3> pnt{};
    int index = 0;
    TripleInt64 normal;  ///< as long as twice the area
    ModelBits models = 0;
    TrisBoolOpPlace::Bits type = TrisBoolOpPlace::kUndecided;
    /// For each model: +1 when it has the triangle with this winding, -1 with the other one, 0 not at all.
    std::array<std::int8_t, 2> side{};
    /// The one of `TrisBoolOpBox::flatAxes`; like `box`, only for input triangles.
    int axisPlane = 0;
    TrisBoolOpBox box;
    /// Edge keys: the intersection segments across the triangle, then the pieces of its sides.
    std::vector<std::uint64_t> segs;
    /// The other model's triangles that lie in the same plane and touch this one's box.
    std::vector<int> coplanarTris;
};

struct TrisBoolOpEdge {
    int a = 0, b = 0;
    int index = 0;
    ModelBits models = 0;
    TrisBoolOpPlace::Bits type = TrisBoolOpPlace::kUndecided;
    /// `TrisBoolOpBox::flatAxes`; like `box`, only for input edges.
    std::uint8_t axisFlags = 0;
    TrisBoolOpBox box;
    std::vector<int> tris;
    std::vector<int> thirdPnts;  ///< for each of `tris`, the point opposite the edge
    /// Where the other model meets the edge; from `a` to `b` once the edges have their types.
    std::vector<TrisBoolOpPntOnEdge> pnts;
};

/// A point on the segment with the edge key `segKey`.
struct TrisBoolOpSegInterSort {
    std::uint64_t segKey = 0;
    int index = 0;
    std::int64_t dot = 0;
    std::int64_t sqDist = 0;
};

/// The order of points along one segment.
struct TrisBoolOpSegInterComp {
    bool operator()(const TrisBoolOpSegInterSort& a, const TrisBoolOpSegInterSort& b) const {
        return a.dot != b.dot ? a.dot < b.dot : a.sqDist < b.sqDist;
    }
};

/// The coordinates that an edge or a triangle holds constant.
struct TrisBoolOpSameCoord {
    std::uint8_t axisFlags = 0;
};
