#pragma once

#include <vector>

#include "hollow/determ_hollow_result_info.h"

class ModelBase;
class TriModelBase;
class VertexElements;

/// The closed cavities of a mesh: groups of faces, connected through shared vertices, that face inward and lie inside
/// a group that faces outward. Only the faces of the records are filled in.
std::vector<HollowShellRecord> findCavityShells(const VertexElements& mesh);

/// Adds the grid and the cell keys by which cross pillars find the cavities. The model's bounds must be fresh.
void recordCavityCells(const TriModelBase& model, float wallThickness, DetermHollowResultInfo& cavities);

/// Whether a cavity opens through the base: an opening of the section just above the lowest point under a roof that
/// stands more than `depth` (mm) above that point. A hole that leads straight through, as in a ring, has no roof, and
/// the dent under two rings that cross has a low one.
bool opensThroughBase(ModelBase& model, float depth);
