#pragma once

#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "foundation/math/int_points.h"
#include "foundation/math/quaternion.h"

class Triangulate;

/// Grid points seen against a normal, on a plane grid that is ten times as fine, and the triangles between them.
class FlatPatch {
public:
    using Corners = std::array<PairInt, 3>;
    struct Piece {
        std::array<int, 3> ids{};  ///< in the triangulator
        Corners corners;           ///< counter-clockwise
    };

    /// `points` may grow while the patch lives.
    FlatPatch(const std::vector<QelTripleInt>& points, const TripleInt64& normal);

    PairInt flatten(int point) const;
    /// The grid point that is nearest to `flat` in the plane through the point `inPlane`.
    QelTripleInt lift(const PairInt& flat, int inPlane) const;

    /// The triangles of the types in `mask` between the segments with the given edge keys. With `node`, segments are
    /// first cut where they cross.
    std::vector<Piece> triangulate(Triangulate& triangulator, std::span<const std::uint64_t> segs, bool node, int mask);

    /// The end of a segment of the last triangulation that lies there; nothing for a crossing.
    std::optional<int> pointAt(const PairInt& flat) const;
    std::optional<std::array<int, 3>> pointsAt(const Corners& corners) const;

private:
    const std::vector<QelTripleInt>& points_;
    DQuaternion rotation_;
    std::unordered_map<std::uint64_t, int> pointOfKey_;
};
