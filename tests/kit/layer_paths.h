#pragma once

// Whether the sliced layers of a model join a place to the outside: what the resin in a cavity sees while printing.

#include <ostream>

#include "foundation/math/bound_box.h"

class TriModelBase;

namespace kit {

enum class LayerPath {
    InSolid,  ///< the pixel of the place is lit
    Closed,   ///< its dark pixels meet no outside pixel
    Open,     ///< dark pixels lead from it to the outside
};

inline std::ostream& operator<<(std::ostream& out, LayerPath path) {
    return out << (path == LayerPath::InSolid ? "in the solid" : path == LayerPath::Closed ? "closed" : "open");
}

/// Cuts and draws the layers of `model` through `around` (platform coordinates, mm), on a screen with square pixels
/// `pitch` mm wide and layers `pitch` mm thick, and walks from the pixel of `place` to dark neighbours in its layer
/// and in the layers above and below, without leaving `around`. A dark pixel is outside when its own layer joins it to
/// the edge of the screen, or when it lies in the first or the last layer of the run and `around` reaches beyond
/// that. Measures the model first, and uses the shared pool where there is one. Throws when the place lies outside
/// `around`.
LayerPath layerPathFrom(TriModelBase& model, const FVector3D& place, const BoundBox& around, float pitch);

}  // namespace kit
