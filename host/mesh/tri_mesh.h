#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "host/mesh/box.h"

class QMatrix4x4;

namespace hostcore {
class Tracer;
}

namespace hostmesh {

/// The host's point and direction type.
template <std::size_t Size, class Number>
requires(Size == 3 && std::is_same_v<Number, float>) using Vec = QVector3D;

/// An indexed triangle mesh in the layout that the graphics card takes. Faces run counter-clockwise from outside.
struct TriMesh {
    using Face = std::array<std::uint32_t, 3>;

    std::vector<QVector3D> vertices;
    std::vector<Face> faces;

    std::array<QVector3D, 3> corners(std::size_t face) const {
        return {vertices[faces[face][0]], vertices[faces[face][1]], vertices[faces[face][2]]};
    }

    /// Adds a face with three vertices of its own.
    void addTriangle(const QVector3D& a, const QVector3D& b, const QVector3D& c);

    /// Adds `other` moved by `matrix`. Its faces keep looking outward when the matrix mirrors.
    void append(const TriMesh& other, const QMatrix4x4& matrix);

    Box bounds() const;
    Box bounds(const QMatrix4x4& matrix) const;

    /// In mm³; negative for a mesh that is inside out.
    double volume() const;
};

/// Merges the vertices that have exactly the same coordinates, and drops those that no face uses.
void dumplicateMesh(TriMesh* mesh, hostcore::Tracer* tracer = nullptr);

/// The unit normal of a counter-clockwise triangle, however small; zero when it has no area.
QVector3D unitNormal(const std::array<QVector3D, 3>& corners);

}  // namespace hostmesh

using TriMeshPtr = std::shared_ptr<hostmesh::TriMesh>;
