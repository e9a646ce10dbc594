#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

#include "foundation/math/vectors.h"

/// Closes a surface that was built in pieces, given as three corners for each triangle (corners are one point only
/// when they are equal). Where an open edge passes a corner of another piece, it is split there; no corner moves. Each
/// ring that is still open is then filled with triangles that run its edges the other way round, cut as ears of its
/// outline seen along its mean normal.
///
/// The first `partCorners` corners may be the faces of a closed surface that reach down to `partTop` (mm), without the
/// rest of it. Where they are open with both ends above `partTop` and on no other triangle, they meet that rest, and
/// stay as they are.
///
/// Returns how many runs of edges are left without a run back, not counting those along the part's border: the edges of
/// rings wider than a sliver or of more than `kLongestRing` corners, and of chains that do not close. An edge run twice
/// the same way counts twice. 0 means each edge but those along the border is run as often one way as the other.
/// One thread; the list is changed in place.
std::size_t closeSeams(std::vector<FVector3D>& corners, std::size_t partCorners = 0,
                       float partTop = std::numeric_limits<float>::infinity());

constexpr std::size_t kLongestRing = 4096;

/// Whether each edge of the triangles, given as three corners each, is run as often one way as the other. Such a
/// surface stays closed together with any other closed one, and `closeSeams` leaves the two as they are.
bool isClosed(std::span<const FVector3D> corners);
