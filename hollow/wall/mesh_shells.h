#pragma once

#include <utility>
#include <vector>

class VertexElements;

/// For each face of the mesh, by its global number, the shell it belongs to, named by its lowest face: faces that
/// share an edge lie on one shell, and vertices of equal coordinates are one vertex. Empty when the mesh has fewer
/// than two shells, since the shells can then tell no contours apart. A deleted face belongs to none (-1).
std::vector<int> edgeConnectedShells(const VertexElements& mesh);

/// Of the shells that `edgeConnectedShells` found, each that bounds a hollow (its faces face into what it encloses),
/// with the innermost shell round it: the two bound one body, its outside and a hollow in it. Pairs (hollow's shell,
/// body's shell) by their names, ascending; a shell that bounds a body, and a hollow that no shell holds, are not
/// listed.
std::vector<std::pair<int, int>> hollowsOfBodies(const VertexElements& mesh, const std::vector<int>& faceShells);
