#pragma once

// Closed test solids as plain triangle lists, in mm, counter-clockwise seen from outside.
// Corners that meet are equal bit for bit.

#include <array>
#include <string>
#include <vector>

#include "foundation/math/vectors.h"

class VertexElements;

namespace kit {

using Triangle = std::array<FVector3D, 3>;
using Triangles = std::vector<Triangle>;

Triangles box(const FVector3D& min, const FVector3D& max);
/// `segments` round the z axis and half as many from pole to pole: about `segments` squared triangles.
Triangles sphere(const FVector3D& centre, float radius, int segments = 48);
/// Lies flat round the z axis; `segments` along the ring and half as many round the tube: `segments` squared triangles.
Triangles torus(const FVector3D& centre, float ringRadius, float tubeRadius, int segments = 48);
/// Stands upright on the centre of its base.
Triangles cylinder(const FVector3D& base, float radius, float height, int segments = 48);
/// A cylinder of `sides` flat walls, every other one left out: its sections are torn into as many gaps as walls.
Triangles tornPrism(const FVector3D& base, float radius, float height, int sides);
/// A 20 mm cube on z = 0 with a window 2 mm wide and 0.3 mm high at the foot of its side at y = -10: an opening
/// of its own, which an open bottom cuts through.
Triangles cubeWithLowWindow();
/// Stands on the centre of its base, its apex `height` above.
Triangles cone(const FVector3D& base, float radius, float height, int segments = 48);

Triangles translated(Triangles triangles, const FVector3D& shift);
/// Right-handed about an axis through the origin.
Triangles rotated(Triangles triangles, const FVector3D& axis, double degrees);
/// Turned inside out.
Triangles flipped(Triangles triangles);
Triangles joined(Triangles first, const Triangles& second);

/// Appends to a store.
void fill(VertexElements& store, const Triangles& triangles);
/// The faces of a store that are not deleted, in store order.
Triangles liveFaces(const VertexElements& store);

/// A binary STL file with zero normals, independent of the product's readers and writers.
std::string binaryStl(const Triangles& triangles);
void writeBinaryStl(const std::string& path, const Triangles& triangles);
/// Throws `std::runtime_error` unless the file is a whole binary STL.
Triangles readBinaryStl(const std::string& path);

}  // namespace kit
