#include "host/supports/tree/overhang_points.h"

#include <QtMath>
#include <set>

namespace slaWrapper {
namespace {

constexpr float kSpacingAtFullDensity = 2;  // mm
constexpr float kLowPointMargin = 1e-4f;    // mm; a neighbour that is higher by less counts as level

QMatrix4x4 linearPartOf(QMatrix4x4 matrix) {
    matrix.setColumn(3, {0, 0, 0, 1});
    return matrix;
}

/// Calls `visit` with the points of a face above the nodes of a square grid.
template <class Visit>
void forEachGridPoint(const std::array<QVector3D, 3>& corners, float spacing, const Visit& visit) {
    const auto& [a, b, c] = corners;
    const auto area = [](const QVector3D& u, const QVector3D& v) { return u.x() * v.y() - u.y() * v.x(); };
    const float whole = area(b - a, c - a);
    if (whole == 0) return;

    hostmesh::Box box;
    for (const QVector3D& corner : corners) box.add(corner / spacing);
    for (double y = std::ceil(box.min.y()); y <= box.max.y(); ++y) {
        for (double x = std::ceil(box.min.x()); x <= box.max.x(); ++x) {
            const QVector3D node = QVector3D(static_cast<float>(x), static_cast<float>(y), 0) * spacing - a;
            const float towardsB = area(node, c - a) / whole;
            const float towardsC = area(b - a, node) / whole;
            if (towardsB < 0 || towardsC < 0 || towardsB + towardsC > 1) continue;
            visit(a + (b - a) * towardsB + (c - a) * towardsC);
        }
    }
}

}  // namespace

Underside::Underside(const Subject& subject) : data(subject.data()), linear(linearPartOf(subject.matrix())) {
    const hostmesh::TriMesh& mesh = *data->mesh;
    const QMatrix4x4 toNormal = linear.inverted().transposed();
    const QVector3D toHeight = linear.row(2).toVector3D();
    const auto heightOf = [&](std::uint32_t vertex) { return QVector3D::dotProduct(toHeight, mesh.vertices[vertex]); };

    constexpr int kUnseen = -1;
    constexpr int kNotLowest = -2;
    std::vector<int> faceOfVertex(mesh.vertices.size(), kUnseen);  // an index into `faces`
    for (std::size_t id = 0; id < mesh.faces.size(); ++id) {
        const QVector3D normal = toNormal.mapVector(hostmesh::unitNormal(mesh.corners(id))).normalized();
        const bool looksDown = normal.z() < 0;
        if (looksDown) faces.push_back({static_cast<int>(id), normal});

        const hostmesh::TriMesh::Face& face = mesh.faces[id];
        for (int corner = 0; corner < 3; ++corner) {
            const float others = std::min(heightOf(face[(corner + 1) % 3]), heightOf(face[(corner + 2) % 3]));
            int& entry = faceOfVertex[face[corner]];
            if (others < heightOf(face[corner]) - kLowPointMargin) entry = kNotLowest;
            if (entry == kUnseen && looksDown) entry = static_cast<int>(faces.size()) - 1;
        }
    }
    for (std::size_t vertex = 0; vertex < faceOfVertex.size(); ++vertex) {
        if (faceOfVertex[vertex] >= 0) {
            lowPoints.emplace_back(linear.map(mesh.vertices[vertex]), faces[faceOfVertex[vertex]]);
        }
    }
    std::ranges::stable_sort(lowPoints, {}, [](const auto& low) { return low.first.z(); });
}

bool Underside::fits(const Subject& subject) const {
    return data == subject.data() && linear == linearPartOf(subject.matrix());
}

std::vector<Contact> overhangPoints(const Underside& underside, const Subject& subject,
                                    const SLA_Support_Params& params, const std::vector<int>& onlyFaces) {
    const float spacing = kSpacingAtFullDensity / std::sqrt(std::max(params.autoPointCfg.density, 0.01f));
    const float overhangCos = std::sin(qDegreesToRadians(params.autoPointCfg.angle));
    const auto isAllowed = [&](int face) { return onlyFaces.empty() || std::ranges::binary_search(onlyFaces, face); };

    std::vector<Contact> contacts;
    std::set<std::array<float, 3>> takenCells;
    const auto add = [&](const QVector3D& point, const QVector3D& normal) {
        const QVector3D cell = point / spacing;
        if (takenCells.insert({std::round(cell.x()), std::round(cell.y()), std::round(cell.z())}).second) {
            contacts.push_back({point + subject.matrix().column(3).toVector3D(), normal});
        }
    };

    for (const auto& [point, face] : underside.lowPoints) {
        if (isAllowed(face.id)) add(point, {0, 0, -1});
    }
    for (const Underside::Face& face : underside.faces) {
        if (-face.normal.z() < overhangCos || !isAllowed(face.id)) continue;
        std::array<QVector3D, 3> corners = underside.data->mesh->corners(face.id);
        for (QVector3D& corner : corners) corner = underside.linear.map(corner);
        forEachGridPoint(corners, spacing, [&](const QVector3D& point) { add(point, face.normal); });
    }
    return contacts;
}

}  // namespace slaWrapper
