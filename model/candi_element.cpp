#include "model/candi_element.h"

#include <algorithm>

#include "foundation/mesh/vertex_elements.h"
#include "geometry/vexa_math_helper.h"

/// `takes` is asked with the bounds of each live face.
template <class Takes>
void CandiElement::select(const VertexElements& mesh, Takes takes) {
    clear();
    const auto walk = mesh.forEach().begin();
    FVector3D corners[3];
    for (int status = 0; walk->getVertexNormaFlagTravel(corners, nullptr, &status);) {
        BoundBox bounds(corners[0], corners[1]);
        bounds.combine(corners[2]);
        if (status == VertexElement::Deleted || !takes(bounds)) continue;
        fIndex_t face;
        walk->getCurrentFaceIdx(face);
        addTri(corners, face);
    }
    clearHash();
}

void CandiElement::genCandiElements(const VertexElements& mesh, const BoundBox2D& box) {
    select(mesh, [&](const BoundBox& face) { return box.overlap(BoundBox2D(face)); });
}

void CandiElement::genCandiElements(const VertexElements& mesh, const std::vector<BoundBox2D>& boxes) {
    select(mesh, [&](const BoundBox& face) {
        return std::ranges::any_of(boxes, [&](const BoundBox2D& box) { return box.overlap(BoundBox2D(face)); });
    });
}

void CandiElement::genCandiElements(const VertexElements& mesh, const BoundBox& box) {
    select(mesh, [&](const BoundBox& face) { return box.overlap(face); });
}

void CandiElement::genCandiElements(const VertexElements& mesh, const std::vector<BoundBox>& boxes) {
    select(mesh, [&](const BoundBox& face) {
        return std::ranges::any_of(boxes, [&](const BoundBox& box) { return box.overlap(face); });
    });
}

void CandiElement::genCandiElements(const VertexElements& mesh, float lower, float upper, CandiElementMethod method) {
    using enum CandiElementMethod;
    if (method != X && method != Y && method != Z) return clear();
    const int axis = method == X ? 0 : method == Y ? 1 : 2;
    select(mesh, [&](const BoundBox& face) { return face.min[axis] <= upper && !(face.max[axis] < lower); });
}

void CandiElement::genCandiElements(const VertexElements& mesh, int, int) {
    select(mesh, [](const BoundBox&) { return true; });
}

void CandiElement::addTri(const FVector3D* corners, fIndex_t face) {
    const std::array copies{corners[0], corners[1], corners[2]};  // they may lie in `points`, which grows
    std::uint32_t at[3];
    pointMap_.weld(copies, points, at);
    triangles.push_back({face, {static_cast<int>(at[0]), static_cast<int>(at[1]), static_cast<int>(at[2])}});
}

int CandiElement::addPnt(const FVector3D& point) {
    std::uint32_t at = 0;
    pointMap_.weld(std::array{point}, points, &at);
    return static_cast<int>(at);
}

int CandiElement::addTri(const int* pnt, bool withEdges) {
    if (pnt[0] == pnt[1] || pnt[1] == pnt[2] || pnt[2] == pnt[0]) return -1;
    const int triangle = static_cast<int>(triangles.size());
    triangles.push_back({{}, {pnt[0], pnt[1], pnt[2]}});
    if (withEdges) enterEdges(triangle);
    return triangle;
}

void CandiElement::enterEdges(int triangle) {
    const std::array<int, 3>& pnt = triangles[triangle].pnt;
    for (int k = 0; k < 3; ++k) {
        CandiElesEdgeInfo& edge = edges[VexaMathHelper::edgeKey(pnt[k], pnt[(k + 1) % 3])];
        edge.oppositePnts.push_back(pnt[(k + 2) % 3]);
        edge.tris.push_back(triangle);
    }
}

void CandiElement::genEdgeInfo(int, int) {
    edges.reserve(triangles.size() * 3 / 2);
    for (int triangle = 0; triangle < std::ssize(triangles); ++triangle) enterEdges(triangle);
}

void CandiElement::genTriNorms() {
    triNorms.resize(triangles.size());
    std::ranges::transform(triangles, triNorms.begin(), [this](const CandiTri& tri) {
        return FVector3D::normal(points[tri.pnt[0]], points[tri.pnt[1]], points[tri.pnt[2]]);
    });
}

void CandiElement::clearEdgeSearch() {
    for (auto& [key, edge] : edges) edge.searched = false;
}

void CandiElement::clear() {
    points.clear();
    clearHash();
    triangles.clear();
    edges.clear();
    triNorms.clear();
}
