#pragma once

#include <cstddef>
#include <vector>

#include "foundation/math/vectors.h"

/// Closes a surface that was built in pieces, given as three corners for each triangle (corners are one point only
/// when they are equal). Where an open edge passes a corner of another piece, it is split there; no corner moves. Each
/// ring that is still open is then filled with triangles that run its edges the other way round, cut as ears of its
/// outline seen along its mean normal.
///
/// Returns the number of edges left open: rings wider than a sliver or of more than `kLongestRing` corners, and chains
/// that do not close.
/// One thread; the list is changed in place.
std::size_t closeSeams(std::vector<FVector3D>& corners);

constexpr std::size_t kLongestRing = 4096;
