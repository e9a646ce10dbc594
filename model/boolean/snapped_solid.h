#pragma once

#include <memory>
#include <span>

#include "foundation/math/int_points.h"
#include "foundation/mesh/vertex_for_each.h"
#include "foundation/numeric_cast.h"

class TriModelBase;

/// The nearest grid point, at `scale` grid units per mm.
inline QelTripleInt snapToGrid(const FVector3D& point, double scale) {
    return {roundTo(scale * point.x), roundTo(scale * point.y), roundTo(scale * point.z)};
}

/// The inside test against a whole model, as it stands on the platform and with its vertices on the grid.
/// The model must not change meanwhile.
class SnappedSolid {
public:
    SnappedSolid(const TriModelBase& model, double scale) : model_(model), scale_(scale) {}

    /// `samples`, in grid units, all lie on the same side of the surface. The first one decides whose vertical line
    /// leaves the model as often as it enters, and so has not slipped through a crack; without one, the majority does.
    bool contains(std::span<const DVector3D> samples);

private:
    const TriModelBase& model_;
    double scale_;
    std::shared_ptr<VertexForEach> cells_;  // built for the first sample inside the model's box
};
