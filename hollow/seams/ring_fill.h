#pragma once

#include <array>
#include <span>
#include <vector>

#include "foundation/math/vectors.h"

/// Cuts a ring of corners (mm) into triangles that run it in its own order, always the ear with the shortest new edge
/// first. An ear is cut only where it does not fold back over what lies beyond its edges (`beyond[k]` for the edge from
/// corner k to corner k + 1: the facing of the surface on its far side), reaches no farther than `widest` (mm) from the
/// ring, holds no other corner that lies within `widest` of its plane, and has an inside.
///
/// A cut whose ears all face along the ring's own turn (its area vector) is tried first; where surfaces beyond stand
/// across the ring, that alone tells an ear from one turned over. With `beyond` empty, an ear may fold.
///
/// Returns false and adds nothing when the ring cannot be cut so: then it is wider than `widest` somewhere, folds, or
/// is no ring of a surface. Appends three indices into the ring for each triangle. O(corners²).
bool fillRing(std::span<const DVector3D> ring, std::span<const DVector3D> beyond, double widest,
              std::vector<std::array<int, 3>>& out);
