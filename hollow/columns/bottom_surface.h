#pragma once

#include <unordered_map>

#include "hollow/columns/column_grid.h"
#include "hollow/dig_empty_tri.h"

class DigEmptyBase;

/// mm; the flat base of a model lies no higher than this above its lowest point.
constexpr float kBaseHeight = 0.02f;

/// Whether a face belongs to the flat base of a model whose lowest point is at `lowestZ`: it faces down, however
/// small it is. A face of no area does not.
bool isBottomFace(const FVector3D* corners, float lowestZ);

/// The flat base of the task's model, made anew with openings. The model itself is only read.
class BottomSurface {
public:
    explicit BottomSurface(DigEmptyBase& task);

    /// How a foot of a cell stands on the base.
    enum class Footing : std::uint8_t {
        Covered,  ///< within the base, clear of its rim
        OffBase,  ///< partly off the base, where the model's bottom lies higher
        OnRim,    ///< within the base, but touching or crossing its rim, where the model's side meets the base
    };
    /// Outlines are counter-clockwise, on the column grid.
    Footing footingOf(const std::vector<PairInt>& outline) const;
    void cutOut(const std::vector<PairInt>& outline);
    /// Facing down. The rim keeps the model's own vertices.
    void appendTo(std::vector<DigEmptyTri>& tris) const;

private:
    void collectFaces();
    void traceRim();
    /// Whether the outline and the rim have any point in common, or the rim lies within the outline.
    bool meetsRim(const std::vector<PairInt>& outline) const;

    DigEmptyBase& task_;
    const float lowestZ_;
    ClipperLib::Paths region_;
    std::vector<PairInt> rim_;                            // two ends for each edge
    std::vector<PairInt> segments_;                       // two ends for each: the rim's, then the feet's
    std::unordered_map<std::uint64_t, FVector3D> rimAt_;  // by point key
};
