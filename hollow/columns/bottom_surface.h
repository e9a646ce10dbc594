#pragma once

#include <unordered_map>

#include "geometry/triangulation/grid_geometry.h"
#include "hollow/columns/column_grid.h"
#include "hollow/dig_empty_tri.h"

class DigEmptyBase;

/// mm; the flat base of a model lies no higher than this above its lowest point.
constexpr float kBaseHeight = 0.02f;
/// mm; how far a cell rises above its foot where the cavity gives it no layer to rise to.
constexpr double kShallowestOpenCell = 0.1;

/// Whether a face belongs to the base of a model whose lowest point is at `lowestZ`: it faces down, however small it
/// is, and reaches down to the flat base. Only its part that lies that low is flat base; the rest of it is remade with
/// it all the same. A face of no area does not belong.
bool isBottomFace(const FVector3D* corners, float lowestZ);

/// The flat base of the task's model with the cells' feet cut out of it: the model's own faces of the base, cut where
/// the feet lie, or, where they cannot be cut (the base is no plain surface, or a foot leaves it or meets its rim as
/// the model has it), a base laid on the column grid round the feet. The model itself is only read.
class BottomSurface {
public:
    /// `feetTop`: how high a cell's foot reaches, from the lowest point up to the cell's first layer, with the outline
    /// it has on the base.
    BottomSurface(DigEmptyBase& task, float feetTop);

    /// How a foot of a cell stands on the base.
    enum class Footing : std::uint8_t {
        Covered,    ///< within the base, clear of its rim
        OffBase,    ///< partly off the base, where the model's bottom lies higher
        OnRim,      ///< within the base, but touching or crossing its rim, where the model's side meets the base
        UnderSide,  ///< within the base, but the model's side comes in over it below the foot's top
    };
    /// Outlines are counter-clockwise, on the column grid.
    Footing footingOf(const std::vector<PairInt>& outline) const;
    void cutOut(const std::vector<PairInt>& outline);
    /// Facing down. The rim keeps the model's own vertices.
    void appendTo(std::vector<DigEmptyTri>& tris) const;

private:
    /// A rim edge, from one welded vertex to the next, the way the base's face runs it.
    struct RimRun {
        int from;
        int to;
    };

    /// A base edge along the rim, between two grid points, and the rim vertices that it passes over on its way: those
    /// that share a grid point with one of its ends.
    struct RimSplit {
        FVector3D from;
        FVector3D to;
        std::vector<FVector3D> between;
    };

    void collectFaces();
    void traceRim();
    /// Rim vertices closer than a grid unit share a grid point, and the base laid on the grid stands on only one of
    /// them, the one where the rim turns most: `rimAt` is set to it.
    std::vector<RimSplit> findRimSplits(std::unordered_map<std::uint64_t, FVector3D>& rimAt) const;
    /// Splits the base's faces along the rim at the vertices that they pass over, so that the base runs every edge of
    /// the rim as the model's sides do.
    static void splitAlongRim(const std::vector<RimSplit>& splits, std::vector<DigEmptyTri>& tris, std::size_t first);
    /// The model's own faces of the base with the feet cut out of them, so that the base keeps every point of its rim
    /// as it is; false, with nothing appended, where that cannot be done.
    bool appendOnOwnPoints(std::vector<DigEmptyTri>& tris) const;
    /// Whether the outline and the rim have any point in common, or the rim lies within the outline.
    bool meetsRim(const std::vector<PairInt>& outline) const;
    /// Whether a face of the model other than the base's lies over the outline below the feet's top, be it only at
    /// one point.
    bool underSide(const std::vector<PairInt>& outline) const;

    DigEmptyBase& task_;
    const float lowestZ_;
    const float feetTop_;
    ClipperLib::Paths region_;
    /// The model's faces other than the base's, as far as they lie below the feet's top, seen from above: on the column
    /// grid, of no area where a face stands upright.
    std::vector<std::vector<PairInt>> sides_;
    std::vector<GridBox> sideBoxes_;
    std::vector<PairInt> rim_;       // two ends for each edge
    std::vector<PairInt> segments_;  // two ends for each: the rim's, then the feet's
    std::vector<RimRun> rimRuns_;
    std::unordered_map<std::uint64_t, FVector3D> rimAt_;  // by point key
    std::vector<std::vector<PairInt>> feet_;              // cut out
};
