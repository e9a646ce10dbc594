#include "host/mesh/standard_shapes.h"

#include <QVector2D>
#include <cmath>
#include <numbers>

namespace hostmesh {
namespace {

constexpr int kSteps = 96;  // of a full turn

QVector2D onCircle(int step) {
    const double angle = 2 * std::numbers::pi * (step % kSteps) / kSteps;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

void addQuad(TriMesh& mesh, const QVector3D& a, const QVector3D& b, const QVector3D& c, const QVector3D& d) {
    if (a != b) mesh.addTriangle(a, b, c);
    if (c != d) mesh.addTriangle(a, c, d);
}

/// Turns a counter-clockwise outline of (radius, height) points about the z axis.
TriMesh revolve(const std::vector<QVector2D>& outline) {
    const auto at = [&](std::size_t point, int step) {
        const QVector2D& place = outline[point % outline.size()];
        return QVector3D(onCircle(step) * place.x(), place.y());
    };
    TriMesh mesh;
    for (std::size_t point = 0; point < outline.size(); ++point) {
        for (int step = 0; step < kSteps; ++step) {
            addQuad(mesh, at(point, step), at(point, step + 1), at(point + 1, step + 1), at(point + 1, step));
        }
    }
    dumplicateMesh(&mesh);
    return mesh;
}

}  // namespace

TriMesh makeCuboid(const QVector3D& size) {
    constexpr int kSides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    const Box box{size * QVector3D(-0.5f, -0.5f, 0), size * QVector3D(0.5f, 0.5f, 1)};
    TriMesh mesh;
    for (const auto& [a, b, c, d] : kSides) addQuad(mesh, box.corner(a), box.corner(b), box.corner(c), box.corner(d));
    dumplicateMesh(&mesh);
    return mesh;
}

TriMesh makeSphere(float radius) {
    std::vector<QVector2D> outline{{0, 0}};
    for (int step = 1; step < kSteps / 2; ++step) {
        outline.emplace_back(radius * onCircle(step).y(), radius * (1 - onCircle(step).x()));
    }
    outline.emplace_back(0, 2 * radius);
    return revolve(outline);
}

TriMesh makeCylinder(float radius, float height) { return makeTube(radius, 0, height); }

TriMesh makeCone(float radius, float height) { return revolve({{0, 0}, {radius, 0}, {0, height}}); }

TriMesh makeTube(float outerRadius, float innerRadius, float height) {
    return revolve({{innerRadius, 0}, {outerRadius, 0}, {outerRadius, height}, {innerRadius, height}});
}

TriMesh makeTorus(float ringRadius, float tubeRadius) {
    std::vector<QVector2D> outline;
    for (int step = 0; step < kSteps; step += 2) {
        outline.push_back(QVector2D(ringRadius, tubeRadius) + onCircle(step) * tubeRadius);
    }
    return revolve(outline);
}

}  // namespace hostmesh
