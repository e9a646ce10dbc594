#pragma once

#include <vector>

#include "hollow/determ_hollow_result_info.h"

class VertexElements;

/// The closed cavities of a mesh: groups of faces, connected through shared vertices, that face inward and lie inside
/// a group that faces outward. Only the faces of the records are filled in.
std::vector<HollowShellRecord> findCavityShells(const VertexElements& mesh);
