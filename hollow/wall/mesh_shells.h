#pragma once

#include <vector>

class VertexElements;

/// For each face of the mesh, by its global number, the shell it belongs to, named by its lowest face: faces that
/// share an edge lie on one shell, and vertices of equal coordinates are one vertex. Empty when the mesh has fewer
/// than two shells, since the shells can then tell no contours apart. A deleted face belongs to none (-1).
std::vector<int> edgeConnectedShells(const VertexElements& mesh);
