#pragma once

#include <array>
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
    /// sides wait for `finishSides`.
    void addCell(const HollowHexPaths& tube, Foot foot);
    /// Once, after the last cell.
    void finishSides();

private:
    using Sides = std::array<bool, kHexagonCorners>;

    void addCap(const std::vector<FVector2D>& outline, float z, float normalZ);
    /// Returns the sides that were left for later.
    Sides addBand(const HollowHexPaths& tube, std::size_t lower);
    HollowHexSidePart sidePart(const HollowHexPaths& tube, std::size_t lower, int side) const;
    void closeAbove(int column, int side);
    void finishWall(int first, int second);
    void addQuad(const HollowHexSidePart& part);

    DigEmptyBase& task_;
    const std::vector<HexColInfo>& columns_;
    std::vector<DigEmptyTri>& tris_;
    const int cornerCount_;
    std::vector<HollowHexColSideParts> waiting_;
    std::vector<DVector2D> circle_;
    Triangulate capGrid_{kColumnScale, /*alternativeMode=*/false};
    std::vector<std::vector<PairInt>> capRing_;
    std::vector<PairInt> capFaces_;
};
