#pragma once

#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "geometry/triangulation/triangulate.h"
#include "hollow/columns/column_grid.h"
#include "hollow/columns/column_records.h"
#include "hollow/dig_empty_tri.h"
#include "hollow/lattice/hex_col_info.h"

class DigEmptyBase;

/// The faces of one column that wait for their side holes, by side and from the bottom up.
struct HollowHexColSideParts {
    std::array<std::vector<HollowHexSidePart>, kHexagonCorners> sideParts;
    std::array<bool, kHexagonCorners> matched{};  ///< the side has met its neighbour's
};

/// Turns tubes into triangles that face into their cells.
class CellSurfaces {
public:
    enum class Foot { Closed, Open };

    /// Appends to `tris`.
    CellSurfaces(DigEmptyBase& task, const std::vector<HexColInfo>& columns, std::vector<DigEmptyTri>& tris);

    /// For a tube of two layers or more; those of one column come from the bottom up. With side holes, the uncut
    /// sides and the caps wait for `finishSides`, the tube must last until then, and the faces laid along the uncut
    /// sides get there the points where bores end on them.
    void addCell(const HollowHexPaths& tube, Foot foot);
    /// Once, after the last cell.
    void finishSides();

private:
    using Sides = std::array<bool, kHexagonCorners>;

    /// An outline of a tube that ends it: at its top facing down, at its foot facing up.
    struct Cap {
        const std::vector<FVector2D>* outline;
        const std::vector<std::int32_t>* marks;
        float z;
        float normalZ;
        int column;
    };
    /// Column, side, height and whether the side ends there going up.
    using HoleEndKey = std::tuple<int, int, float, bool>;
    using HoleEnds = std::map<HoleEndKey, std::vector<FVector3D>>;
    /// A face of an outline strip along a whole side, on a level where a bore beside it may end.
    struct StripEdge {
        std::size_t face;
        FVector3D from;
        FVector3D to;
        HoleEndKey ends;
    };

    /// With the points where side holes end on its level, so that it meets their faces there.
    void addCap(const Cap& cap);
    /// Returns the sides that were left for later.
    Sides addBand(const HollowHexPaths& tube, std::size_t lower);
    HollowHexSidePart sidePart(const HollowHexPaths& tube, std::size_t lower, int side) const;
    void closeAbove(int column, int side);
    /// Splits the face at the points where side holes end on its edge.
    void splitAtHoleEnds(const StripEdge& edge);
    void finishWall(int first, int second);
    /// With the points, on its bottom and its top edge, where bores beside it end.
    void addQuad(const HollowHexSidePart& part, std::vector<FVector3D> below = {}, std::vector<FVector3D> above = {});

    DigEmptyBase& task_;
    const std::vector<HexColInfo>& columns_;
    std::vector<DigEmptyTri>& tris_;
    const int cornerCount_;
    std::vector<HollowHexColSideParts> waiting_;
    std::vector<DVector2D> circle_;
    Triangulate capGrid_{kColumnScale, /*alternativeMode=*/false};
    std::vector<std::vector<PairInt>> capRing_;
    std::vector<PairInt> capFaces_;
    std::vector<Cap> caps_;
    HoleEnds holeEnds_;  ///< where side holes meet the ends of sides, from bore to corner of the side
    std::vector<StripEdge> stripEdges_;
};
