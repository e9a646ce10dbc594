#pragma once

#include <array>
#include <vector>

#include "foundation/math/vectors.h"

class TwoLayerSegsPrepro;
class Triangulate;

/// The triangles that the pieces on the two sides of a layer lay flat in it. Where a floor of one side and a ceiling
/// of the other cover the same part of the layer, the cavity has no height there, and that part belongs to neither:
/// it is left out of both, whatever triangles each laid over it. What is left of those triangles is laid anew, and
/// every triangle that meets them at the layer gets the points that this puts on its edges, so that all still meet in
/// the same points.
///
/// Corners lie on the grid (`SharedLayer::laidPoint`); three for each triangle, in their winding. The tools are
/// borrowed, and hold nothing of use afterwards. One thread.
class LayerFlats {
public:
    using Lists = std::vector<std::vector<FVector3D>*>;

    /// `scale`: grid units per mm.
    LayerFlats(TwoLayerSegsPrepro& noding, Triangulate& triangulator, double scale)
        : noding_(noding), triangulator_(triangulator), scale_(scale) {}

    /// Each side's triangles, in any number of lists; what is laid anew for a side goes to its first list. Returns
    /// whether any part was left out.
    bool cancelFacing(const std::array<Lists, 2>& sides, float z);

private:
    TwoLayerSegsPrepro& noding_;
    Triangulate& triangulator_;
    double scale_;
};
