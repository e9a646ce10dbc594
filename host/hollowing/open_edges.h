#pragma once

#include <cstddef>

class VertexElements;

/// How many edges of the mesh's live faces are run more often one way than the other, each counted once: 0 for a
/// closed mesh. Corners of identical coordinates are one point.
std::size_t countOpenEdges(const VertexElements& mesh);
