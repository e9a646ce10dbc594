#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "support/points/detection_records.h"

class SurfaceIndex;

/// The detection grid of a model, in its coordinates, and the points found on it.
///
/// A cell over the model holds intervals that rise from the platform and alternate: free space (possibly of no
/// height), material, and so on, up to the free space above the model. Cells beside the model are empty.
/// The const operations may run on several threads at once, and find nothing while no grid is built.
class DetermineSupPntParams {
public:
    using Intervals = std::span<const DetermSupPntInterval>;

    /// Replaces the grid by one over `surface`, `margin` mm wider on every side, with the platform at `ground`.
    void buildGrid(const SurfaceIndex& surface, float ground, float margin);
    void deleteGrid();
    bool hasGrid() const { return !cellStart.empty(); }

    // Cells. Cell (ix, iy) has the number ix * ny + iy.

    int cellCount() const { return nx * ny; }
    /// -1 outside the grid. Indices are truncated toward zero, so the first row and column reach one cell further.
    int cellOf(float x, float y) const;
    FVector2D cellCentre(int cell) const;
    /// Empty for a number that is no cell.
    Intervals intervalsOf(int cell) const {
        if (cell < 0 || cell >= cellCount()) return {};
        const auto at = static_cast<std::size_t>(cell);
        return {intervals.data() + cellStart[at], intervals.data() + cellStart[at + 1]};
    }
    /// The position of an existing interval in `intervals` and `intervalKeys`: its id in an area selection.
    std::size_t idOf(int cell, int index) const {
        return cellStart[static_cast<std::size_t>(cell)] + static_cast<std::size_t>(index);
    }
    const DetermSupPntInterval& intervalAt(int cell, int index) const { return intervals[idOf(cell, index)]; }
    DetermSupPntInterval& intervalAt(int cell, int index) { return intervals[idOf(cell, index)]; }
    /// The interval that `interval` of `cell` is linked to in a direction of the ring, or null.
    const DetermSupPntInterval* neighbourOf(int cell, const DetermSupPntInterval& interval, std::size_t ring) const {
        const int index = interval.neighbours[ring];
        return index < 0 ? nullptr : &intervalAt(cell + neighbourOffsets[ring], index);
    }
    /// Sets `cellOffsets` to the steps to all other cells within `radius` cells, nearest first.
    void genDelsBySpeDist(std::vector<std::int32_t>& cellOffsets, int radius) const;

    // Points and intervals

    /// The lowest interval that meets [z0, z1], or -1.
    static int biFindArbitraryOverlapNeiInterval(float z0, float z1, Intervals cellIntervals);
    static int BiFindArbitraryOverlapNeiInterval_(float z0, float z1, Intervals cellIntervals) {
        return biFindArbitraryOverlapNeiInterval(z0, z1, cellIntervals);
    }
    /// The cell and the interval that hold `p`; false when there are none.
    bool getBelInterval(const FVector3D& p, int& cell, int& interval) const;
    /// The free space under a point of an underside. A cell's centre may lie just beside the point, so this is the
    /// free interval that holds the point or else the one beneath it. False where the cell is empty.
    bool getIntervalUnder(const FVector3D& surfacePnt, int& cell, int& interval) const;
    bool checkPntInInner(const FVector3D& p) const;
    /// 0 with nothing between `p` and the platform, 1 in free space above material, otherwise -1.
    int checkPntInGroundOuter(const FVector3D& p) const;

    // Places for columns and feet. Each search empties `out` first.

    /// Descends at 45 degrees from `start` along the unit vector `dir`, and gives the first position, if any, that
    /// is well clear of everything below.
    void getGroundMainCandiPos(const FVector3D& start, const FVector2D& dir, float step, float maxDist, float minZ,
                               std::vector<FVector2D>& out) const;
    /// Among the blocks of `n` by `n` cells round `p` that are free from the platform up to `p`: the centres nearest
    /// to `p` and to each of the points `r` away from it along `dirs`.
    void getGroundMainCandiPos2(const FVector3D& p, std::span<const FVector2D> dirs, float r, int n,
                                std::vector<FVector2D>& out) const;
    /// The floor under `p`'s height, in its cell and in those of the pattern, wherever `p` can see it.
    void collectScopeStandPnts(const FVector3D& p, const std::vector<std::int32_t>& cellOffsets,
                               std::vector<CandiSingleStandPnt>& out) const;
    /// The floor of the free space round (`xy`, `zHigh`), within `radius` and within the heights `zLow` to `zHigh`.
    void collectCandiPerpFingers(const FVector2D& xy, float zLow, float zHigh, float radius,
                                 std::vector<ClawFingerInfo2>& out) const;

    // The effect of support points

    /// Sets `flags` on a free interval, and on all whose ceilings are joined to its ceiling by material and lie
    /// within `radius` of it. Appends the cells that get a new flag to `cells`.
    void expandFromOuterIntervalBySupportEffect_(int cell, int index, std::vector<std::int32_t>& cells,
                                                 std::int32_t flags, float radius);
    /// Marks the undersides within `effectRadius` of a support point.
    void supportPntEffects(const FVector3D& pnt);
    /// The free interval, as (cell, index), whose ceiling lies nearest to a point of an underside, in the point's
    /// cell or a neighbouring one and no farther from it than four cells are wide; none where there is no such ceiling.
    std::optional<std::pair<int, int>> nearestCeiling(const FVector3D& pnt) const;
    /// The ids (`idOf`) of the free intervals that a support at `centre`, under the ceiling of free interval `index`
    /// of `cell`, carries: as `expandFromOuterIntervalBySupportEffect_` would mark them, without marking anything.
    std::vector<std::size_t> carriedCeilings(const FVector3D& centre, int cell, int index, float radius) const;
    /// Whether a low point needs a support of its own; if so, marks what it carries. With `record` it is appended to
    /// `resultPnts` either way, and the caller takes a refused one off again.
    bool lowPntEffects_(const FVector3D& pnt, bool record);

    double cellX = 0;  ///< mm
    double cellY = 0;
    std::int32_t nx = 0;
    std::int32_t ny = 0;
    float minX = 0;
    float minY = 0;
    float groundZ = 0;
    float effectRadius = 0;         ///< mm; how far a support point carries
    std::int32_t spacingCells = 0;  ///< the distance between tips, in cells
    /// Counter-clockwise from +x. Every cell with intervals has all eight neighbours.
    std::array<std::int32_t, 8> neighbourOffsets{};

    std::vector<DetermSupPntInterval> intervals;  ///< cell after cell
    std::vector<std::uint64_t> intervalKeys;      ///< `VexaMathHelper::edgeKey2(cell, index)` of each
    std::vector<FVector3D> vertices;              ///< the model's; their area ids follow those of the intervals
    std::vector<std::int32_t> workCells;          ///< the cells that hold support-effect marks
    bool needDetermine = true;                    ///< `resultPnts` is not the outcome of a fresh detection

    std::vector<DetermResultSupPnt> resultPnts;        ///< of the last run, or set from outside
    std::vector<DetermResultSupPnt> allResultPnts;     ///< of the last whole run and the area runs since
    std::vector<DetermResultSupPnt> backupResultPnts;  ///< the layout's

private:
    void spreadEffect(const FVector3D& centre, int cell, int index, std::vector<std::int32_t>& cells,
                      std::int32_t flags, float radius);

    std::vector<std::uint32_t> cellStart;  // into `intervals`; one more than there are cells
    std::vector<std::uint32_t> lastVisit;  // per interval, the number of the last `spreadEffect` that came by
    std::uint32_t visitCount = 0;
};
