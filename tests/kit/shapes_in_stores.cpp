// Apart from the other shapes, so that a program without the triangle store can still link those.

#include "foundation/mesh/vertex_elements.h"
#include "tests/kit/shapes.h"

namespace kit {

void fill(VertexElements& store, const Triangles& triangles) {
    std::vector<FVector3D> corners;
    corners.reserve(3 * triangles.size());
    for (const Triangle& triangle : triangles) corners.insert(corners.end(), triangle.begin(), triangle.end());
    store.triangles(corners);
}

Triangles liveFaces(const VertexElements& store) {
    Triangles triangles;
    for (const auto& block : store.elements()) {
        for (int face = 0; face < block->faceCount(); ++face) {
            if (!block->isDeleted(face)) triangles.push_back(block->corners(face));
        }
    }
    return triangles;
}

}  // namespace kit
