#pragma once

#include <array>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "geometry/triangulation/triangulate.h"
#include "hollow/columns/column_grid.h"
#include "hollow/columns/column_records.h"
#include "hollow/dig_empty_base.h"
#include "hollow/dig_empty_tri.h"
#include "hollow/lattice/hex_col_info.h"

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
    /// Column, side, height and whether the side ends there going up. A height is exact as a key: the parts, strip
    /// edges and caps of a level all copy it from the tubes' layers, where it was made once, and their vertices take
    /// that same float.
    using HoleEndKey = std::tuple<int, int, float, bool>;
    using HoleEnds = std::map<HoleEndKey, std::vector<FVector3D>>;
    /// A face of an outline strip along a whole side, on a level where a bore beside it may end.
    struct StripEdge {
        std::size_t face;
        FVector3D from;
        FVector3D to;
        HoleEndKey ends;
    };
    /// What a cap's ring on the grid holds of the points where side holes end on its level.
    struct CapHoleEnds {
        std::vector<std::pair<PairInt, FVector3D>> inRing;  ///< the hole's own point at each grid point that it added
        /// The points that fall on a grid point that the ring has already, by the edge they lie on: from that vertex
        /// of the ring to the next.
        std::vector<std::pair<std::size_t, std::vector<FVector3D>>> crowded;

        /// Where a corner of the cap's faces lies.
        FVector3D at(const PairInt& point, float z) const;
    };
    /// A side part, with the face of the wall that it lies on.
    struct Placed {
        HollowHexSidePart part;
        int column;
        int side;
    };
    /// A side part alone, or two that face each other across the wall with a bore between them.
    struct Band {
        const Placed* part;
        const Placed* facing = nullptr;
        DigEmptyBase::SideHole bore = {};  ///< on `part`, where there is a `facing` one
    };

    /// With the points where side holes end on its level, so that it meets their faces there.
    void addCap(const Cap& cap);
    /// Adds the cap's outline to `ring`, with the points where side holes end along its uncut sides.
    CapHoleEnds ringWithHoleEnds(const Cap& cap, std::vector<PairInt>& ring) const;
    /// The points where side holes end along the outline's edge from vertex `k`, from that vertex on.
    std::vector<FVector3D> holeEndsAlong(const Cap& cap, int k) const;
    /// Cuts the ring into faces on the grid, and appends them.
    void appendCapFaces(const Cap& cap, const CapHoleEnds& holes);
    /// Returns the sides that were left for later.
    Sides addBand(const HollowHexPaths& tube, std::size_t lower);
    HollowHexSidePart sidePart(const HollowHexPaths& tube, std::size_t lower, int side) const;
    void closeAbove(int column, int side);
    /// Splits the face at the points where side holes end on its edge.
    void splitAtHoleEnds(const StripEdge& edge);
    void finishWall(int first, int second);
    /// The parts of the sides with which the two columns face each other, from the bottom up.
    std::vector<Placed> partsAcross(int first, int second);
    /// Pairs the parts that face each other on the same band where a bore fits between them.
    std::vector<Band> boreBands(const std::vector<Placed>& parts) const;
    /// Where a bore gets a floor or a ceiling, the faces beside it on that level take its points.
    void noteHoleEnds(const Band& band);
    void closeBand(Band& band);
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
