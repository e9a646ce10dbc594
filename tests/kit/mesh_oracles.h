#pragma once

// Facts about a triangle list by brute force in double, independent of the product's algorithms.

#include "foundation/math/bound_box.h"
#include "tests/kit/shapes.h"

namespace kit {

/// Positive for a closed mesh that faces outwards.
double volume(const Triangles& triangles);
double surfaceArea(const Triangles& triangles);
BoundBox bounds(const Triangles& triangles);

/// The edges, between exactly equal points, that are not run exactly once in each direction: open ones, and those
/// where more than two faces meet, such as a fold or a face lying on its own reverse. Faces with two equal corners
/// have no inside, and count for nothing.
int openEdgeCount(const Triangles& triangles);
inline bool isClosed(const Triangles& triangles) { return openEdgeCount(triangles) == 0; }
/// How many more times the edges are run in one direction than in the other, summed: 0 for closed surfaces that may
/// touch or pass through each other, as an infill passes into the wall.
int unpairedRunCount(const Triangles& triangles);
/// The edges, between exactly equal points, where more than two faces meet: none on a manifold surface, open or
/// closed. A face with two equal corners counts here, on the edge between its two points.
int edgesOfMoreThanTwoFaces(const Triangles& triangles);
/// Pairs of faces with the same three corners: a face lying on its own reverse, or a doubled one.
int coincidentFacePairs(const Triangles& triangles);
/// Whether an edge of one face passes through the inside of the other, strictly: an edge that ends in the other's
/// plane or on its rim does not.
bool facesCross(const Triangle& first, const Triangle& second);
/// Pairs of faces with no corner in common where an edge of one passes through the inside of the other.
int crossingFacePairs(const Triangles& triangles);
/// Pairs of faces that lie flat at the same height and whose insides overlap there, by more than a
/// millionth of a square mm.
int overlappingFlatFacePairs(const Triangles& triangles);

/// How often the mesh winds round a point off its surface: 1 inside a solid, 0 outside, 2 where two overlap.
double windingNumber(const Triangles& triangles, const FVector3D& point);
inline bool isInside(const Triangles& triangles, const FVector3D& point) {
    return windingNumber(triangles, point) > 0.5;
}

/// The cut by a horizontal plane.
struct Section {
    double area = 0;   ///< holes count negative
    int openEnds = 0;  ///< points where more segments end than start, or the other way round
};
Section sectionAt(const Triangles& triangles, double z);
/// Pairs of segments of the cut by a horizontal plane that cross each other inside both: faces that pass through each
/// other at that height.
int crossingSectionPairs(const Triangles& triangles, double z);

}  // namespace kit
