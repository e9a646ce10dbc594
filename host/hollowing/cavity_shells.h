#pragma once

#include <vector>

#include "foundation/math/vectors.h"
#include "hollow/determ_hollow_result_info.h"

class TriModelBase;
class VertexElements;

/// The closed cavities of a mesh: groups of faces, connected through shared vertices, that face inward and lie inside
/// a group that faces outward. Only the faces of the records are filled in.
std::vector<HollowShellRecord> findCavityShells(const VertexElements& mesh);

/// The closed bodies that pass through the surface of one of `cavities` (found by `findCavityShells` on the same mesh),
/// as the pillars of a lattice stand in the cavity and reach into the wall round it at both ends: they were built with
/// the cavity, and go with it. A body wholly inside a cavity, or wholly in the solid, is the model's own and is not
/// among them. Only faces are filled in.
std::vector<HollowShellRecord> findLatticeShells(const VertexElements& mesh,
                                                 const std::vector<HollowShellRecord>& cavities);

/// Closed groups of faces with solid on both of their sides, by the winding of the others round them: a body sunk
/// wholly into another, or a void inside such a body. The model's sections unite them away. A body that only overlaps
/// another is none where a corner of some two thousand faces spread over it lies outside. Of the others, an open one
/// counts only where it reaches down to the mesh's lowest point, as a body opened by the cut of an open bottom does
/// with its skirt. Only faces are filled in.
std::vector<HollowShellRecord> findBuriedShells(const VertexElements& mesh);

/// The greatest of the extents of the shell's faces along x, y and z (mm).
float widestExtentOf(const TriModelBase& model, const HollowShellRecord& shell);

/// Adds the grid and the cell keys by which cross pillars find the cavities. The model's bounds must be fresh.
void recordCavityCells(const TriModelBase& model, float wallThickness, DetermHollowResultInfo& cavities);

/// +1 or -1 when the ray straight up from `point` passes a face that looks up or down, else 0. A ray through an edge
/// counts for one of its faces.
int crossingAbove(const DVector3D& point, const FVector3D* corners);
