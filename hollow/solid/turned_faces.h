#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "foundation/math/vectors.h"

/// Lays again, on the corners' own positions, the faces of a flat triangulation that turned clockwise or lost their
/// area when the corners were moved there from where it was laid. Only x and y count, and they are judged exactly.
///
/// `faces` are counter-clockwise seen from above, three indices into `corners` each, and meet edge to edge. Each
/// turned cluster and the faces round it are cut again as one ring, which takes in the faces round it, ring after
/// ring, until it can be cut into counter-clockwise ears; it never takes in an edge of `kept`
/// (`VexaMathHelper::edgeKey` of two corner indices), so those stay edges. A cluster that no such ring mends, as one
/// round a hole, is left as it was.
void relayTurnedFaces(std::span<const FVector3D> corners, std::vector<std::array<int, 3>>& faces,
                      const std::unordered_set<std::uint64_t>& kept);

/// The sign of the turn from a to b to c seen from above, exactly: 1 counter-clockwise, -1 clockwise, 0 in line.
int turnOf(const FVector3D& a, const FVector3D& b, const FVector3D& c);
