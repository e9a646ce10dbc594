#include "host/mesh/tri_mesh.h"

#include <QMatrix4x4>
#include <bit>
#include <cmath>

#include "host/mesh/tracer.h"

namespace hostmesh {
namespace {

constexpr std::uint32_t kNoVertex = UINT32_MAX;

std::size_t hashOf(const QVector3D& point) {
    std::uint64_t hash = 0;
    for (const float coordinate : {point.x(), point.y(), point.z()}) {
        hash = (hash ^ std::bit_cast<std::uint32_t>(coordinate + 0.0f)) * 0x9e3779b97f4a7c15;  // + 0 turns -0 into 0
        hash ^= hash >> 32;
    }
    return hash;
}

}  // namespace

void TriMesh::addTriangle(const QVector3D& a, const QVector3D& b, const QVector3D& c) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    faces.push_back({first, first + 1, first + 2});
}

void TriMesh::append(const TriMesh& other, const QMatrix4x4& matrix) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const bool mirrors = matrix.determinant() < 0;
    for (const QVector3D& vertex : other.vertices) vertices.push_back(matrix.map(vertex));
    for (const auto& [a, b, c] : other.faces) {
        faces.push_back({first + a, first + (mirrors ? c : b), first + (mirrors ? b : c)});
    }
}

Box TriMesh::bounds() const { return bounds(QMatrix4x4()); }

Box TriMesh::bounds(const QMatrix4x4& matrix) const {
    Box box;
    for (const QVector3D& vertex : vertices) box.add(matrix.map(vertex));
    return box;
}

double TriMesh::volume() const {
    double sixfold = 0;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        const auto [a, b, c] = corners(face);
        sixfold += QVector3D::dotProduct(a, QVector3D::crossProduct(b - a, c - a));
    }
    return sixfold / 6;
}

void dumplicateMesh(TriMesh* mesh, hostcore::Tracer* tracer) {
    std::vector<QVector3D> distinct;
    std::vector<std::uint32_t> table(std::bit_ceil(2 * mesh->vertices.size() + 1), kNoVertex);
    const std::size_t mask = table.size() - 1;

    for (TriMesh::Face& face : mesh->faces) {
        for (std::uint32_t& index : face) {
            const QVector3D point = mesh->vertices[index];
            std::size_t slot = hashOf(point) & mask;
            while (table[slot] != kNoVertex && distinct[table[slot]] != point) slot = (slot + 1) & mask;
            if (table[slot] == kNoVertex) {
                table[slot] = static_cast<std::uint32_t>(distinct.size());
                distinct.push_back(point);
            }
            index = table[slot];
        }
    }
    mesh->vertices = std::move(distinct);
    if (tracer) tracer->progress(1);
}

QVector3D unitNormal(const std::array<QVector3D, 3>& corners) {
    // QVector3D::normalized() gives up on vectors as short as those of a fine mesh.
    const QVector3D normal = QVector3D::crossProduct(corners[1] - corners[0], corners[2] - corners[0]);
    const float length = normal.length();
    return length > 0 ? normal / length : QVector3D();
}

}  // namespace hostmesh
