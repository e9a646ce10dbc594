#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

#include "foundation/math/vectors.h"

/// Closes a surface that was built in pieces, given as three corners for each triangle (corners are one point only
/// when they are equal). Where an open edge passes a corner of another piece, it is split there; no corner moves, and
/// no piece of a split triangle faces against it. A ring that is still open is filled only where it is a sliver: where
/// it can be cut into triangles that run its edges the other way round, reach no farther than 0.01 mm from it, and
/// fold back over none of their neighbours, nor lie on a triangle the same way round. Pairs of triangles that lie on
/// each other the opposite ways are dropped, and so, on a surface given whole without `mayFold`, is a face or a pair of
/// neighbours that runs all its outer edges once more its own way than the rest runs them back.
///
/// The first `partCorners` corners may be the faces of a closed surface that reach down to `partTop` (mm), without the
/// rest of it. Where they are open with both ends above `partTop` and on no other triangle, they meet that rest, and
/// stay as they are.
///
/// Where pieces pass through each other anyway, as an infill passes into the wall, `mayFold` lets a sliver that no fill
/// closes without a fold be closed by one that folds back over a neighbour, no farther than the sliver is wide.
///
/// Returns how many edges are left run more often one way than the other, not counting those along the part's border:
/// the edges of rings that are no sliver or have more than `kLongestRing` corners, and of chains that do not close. An
/// edge run twice the same way counts once. 0 means each edge but those along the border is run as often one way as the
/// other.
/// `found`, if given, gets how many such runs there were before any was closed; where there were none, three for each
/// pair of faces dropped as lying on each other the opposite ways. One thread; the list is changed in place.
std::size_t closeSeams(std::vector<FVector3D>& corners, std::size_t partCorners = 0,
                       float partTop = std::numeric_limits<float>::infinity(), bool mayFold = false,
                       std::size_t* found = nullptr);

/// The most corners of a ring that is filled as a sliver: filling takes time that grows with their square.
constexpr std::size_t kLongestRing = 4096;

/// Whether each edge of the triangles, given as three corners each, is run as often one way as the other. Such a
/// surface stays so together with any other, and `closeSeams` leaves the two as they are but for faces lying on their
/// own reverse.
bool isBalanced(std::span<const FVector3D> corners);
/// How many more times the edges of the triangles are run one way than the other, added up over the edges.
std::size_t openRuns(std::span<const FVector3D> corners);
