#pragma once

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

#include "foundation/math/quaternion.h"
#include "hollow/dig_empty_tri.h"
#include "hollow/grid/cell_key_grid.h"
#include "hollow/grid/grid_fast_templ.h"
#include "hollow/lattice/hex_col_info.h"

/// Where a grid line crosses the boundary of the cavity.
struct FillInnerInterval {
    std::int32_t idx = 0;   ///< the boundary cell, along the line
    std::int32_t face = 0;  ///< 0 to 5, two for each axis: odd before a run of cavity cells, even after it
    bool tagged = false;

    bool operator<(const FillInnerInterval& other) const {
        return std::tie(idx, tagged, face) < std::tie(other.idx, other.tagged, other.face);
    }
};

/// Lays infill out on a cell grid, which it borrows.
class FillInnerCross {
public:
    using Grid = GridFastTempl<DigEmptyCellType>;
    /// The markers of each line along one axis, by the line's two other coordinates.
    using IntervalTable = std::vector<std::vector<std::vector<FillInnerInterval>>>;

    /// Of sorted markers, appends those that open and close runs, in turn. The last may be left without a partner.
    static void filterOneColumnIntervals(const std::vector<FillInnerInterval>& in, std::vector<FillInnerInterval>& out);

    // ---- Cross pillars

    /// Appends pillars along all three axes of a grid of cubes: a closed box, facing outward, for every run of cavity
    /// cells on every line that a pillar covers. Boxes overlap each other and the wall. Sorts the lists that it uses.
    void fill(Grid* cavityGrid, IntervalTable& alongX, IntervalTable& alongY, IntervalTable& alongZ,
              std::vector<DigEmptyTri>& out);
    /// The boxes of the line along `axis` whose other two coordinates are `i` and `j`.
    void fillOneColumnInnerOutline_(int axis, int i, int j, std::vector<FillInnerInterval>& markers,
                                    std::vector<DigEmptyTri>& out) const;
    /// Whether a segment meets or grazes `speCellKeys`; true without them.
    bool checkSegInSpeCavity_(const FVector3D& a, const FVector3D& b) const;
    void genTrisCommon_(const FVector3D& a, const FVector3D& b, const FVector3D& c, const FVector3D& d,
                        const FVector3D& normal, std::vector<DigEmptyTri>& out) const;

    static constexpr int pillarThick = 2;  ///< cells
    float density = 0;                     ///< percent, from 1 to 100; it sets the pitch and is no share of the volume
    double reachIntoWall = 1.6;            ///< cells, at both ends of a box
    std::array<float, 3> insets{};         ///< mm by which the boxes along each axis stay inside their cells
    std::int32_t pillarPitch = 0;          ///< free cells between two pillars
    std::int32_t triTag = 0;

    /// The surface of a cavity that the model has already, ascending. Pillars that miss it are left out.
    std::vector<std::uint64_t> speCellKeys;
    CellKeyGrid speGrid;
    DQuaternion speRotation;  ///< from the frame of the pillars to that of `speGrid`

    // ---- Columns

    /// Replace `out` by the columns that tile the grid, the first anchored at cell (i0, j0). Every corner has moved
    /// towards its column's centre by the share `ratio`.
    void hexPreview(Grid* layoutGrid, int i0, int j0, float ratio, std::vector<HexColInfo>& out);
    void quadPreview(Grid* layoutGrid, int i0, int j0, float ratio, std::vector<HexColInfo>& out);
    /// Appends a hexagon of half the size for every range, more than 3.5 cells high, in which all its cells are in the
    /// cavity. `table` holds the lines along z, and is left filtered.
    void hexFill(Grid* layoutGrid, IntervalTable& table, std::vector<HexColInfo>& out);
    /// Narrows the range by the runs of (i, j), which is cell number `step` of the hexagon's eight.
    void hexFillRecur(int step, int i, int j, float zLow, float zHigh, std::vector<HexColInfo>& out);

    Grid* grid = nullptr;
    IntervalTable* intervalsX = nullptr;
    IntervalTable* intervalsY = nullptr;
    IntervalTable* intervalsZ = nullptr;
    std::array<FVector2D, kHexagonCorners> hexPnts{};
    float originZ = 0;
    float cellZ = 0;
};
