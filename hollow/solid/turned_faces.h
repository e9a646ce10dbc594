#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <unordered_set>
#include <vector>

#include "foundation/math/vectors.h"

/// How far each coordinate of a point moves, at most, while a model made here is finished: it is centred on its box
/// once more, and moved to its place on the platform. A placed point lies within 256 mm of the platform's middle,
/// where a float step is 2^-16 mm at most, and each of those two roundings moves a coordinate by half a step at most.
/// A flat face that this could turn over is not laid where another face will do.
inline constexpr double kPlacingDrift = 2 * 256 * std::numeric_limits<float>::epsilon() / 4;  // mm

/// Lays again, on the corners' own positions, the faces of a flat triangulation that turned clockwise or lost their
/// area when the corners were moved there from where it was laid, and those that moving each coordinate of a corner by
/// up to `drift` (mm) more could turn so (`mayTurnOver`). Only x and y count.
///
/// `faces` are counter-clockwise seen from above, three indices into `corners` each, and meet edge to edge. Each
/// cluster of such faces and the faces round it are cut again as one ring, which takes in the faces round it, ring
/// after ring, until it can be cut into counter-clockwise ears of which none may turn; it never takes in an edge of
/// `kept` (`VexaMathHelper::edgeKey` of two corner indices), so those stay edges. A cluster that only may turn and
/// that no ring a few faces wide mends is left as it was. A turned one takes the cut that leaves the fewest that may
/// turn; one that no ring mends at all, as one round a hole, is left as it was.
void relayTurnedFaces(std::span<const FVector3D> corners, std::vector<std::array<int, 3>>& faces,
                      const std::unordered_set<std::uint64_t>& kept, double drift);

/// Whether moving each coordinate of the corners by up to `drift` (mm) could change the turn from a to b to c seen
/// from above, or take its area; judged by a bound that holds for any such move, so it may say yes where none does.
bool nearlyInLine(const FVector3D& a, const FVector3D& b, const FVector3D& c, double drift);

/// Turned clockwise or without area already, exactly, or `nearlyInLine`.
bool mayTurnOver(const FVector3D& a, const FVector3D& b, const FVector3D& c, double drift);

/// The sign of the turn from a to b to c seen from above, exactly: 1 counter-clockwise, -1 clockwise, 0 in line.
int turnOf(const FVector3D& a, const FVector3D& b, const FVector3D& c);
