#include "host/supports/tree/support_element.h"

#include <QQuaternion>
#include <numbers>
#include <span>

namespace slaWrapper {
namespace {

constexpr std::uint32_t kSides = 10;
constexpr int kBallBands = 5;

struct Ring {
    float radius;
    float height;
};

float dot(const QVector3D& a, const QVector3D& b) { return QVector3D::dotProduct(a, b); }

/// A solid through `rings` around the unit `axis`, closed by a fan to each of two points of the axis.
void appendRevolved(hostmesh::TriMesh& mesh, const QVector3D& origin, const QVector3D& axis, float bottom,
                    std::span<const Ring> rings, float top) {
    const QQuaternion turn = QQuaternion::rotationTo({0, 0, 1}, axis);
    const auto pole = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back(origin + axis * bottom);
    mesh.vertices.push_back(origin + axis * top);
    for (std::uint32_t side = 0; side < kSides; ++side) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / kSides;
        const QVector3D outward = turn * QVector3D(std::cos(angle), std::sin(angle), 0);
        for (const Ring& ring : rings) mesh.vertices.push_back(origin + axis * ring.height + outward * ring.radius);
    }

    const auto count = static_cast<std::uint32_t>(rings.size());
    for (std::uint32_t side = 0; side < kSides; ++side) {
        const std::uint32_t left = pole + 2 + side * count;
        const std::uint32_t right = pole + 2 + (side + 1) % kSides * count;
        mesh.faces.push_back({pole, right, left});
        for (std::uint32_t ring = 0; ring + 1 < count; ++ring) {
            mesh.faces.push_back({left + ring, right + ring, right + ring + 1});
            mesh.faces.push_back({left + ring, right + ring + 1, left + ring + 1});
        }
        mesh.faces.push_back({pole + 1, left + count - 1, right + count - 1});
    }
}

/// Calls `found` with each t at which a·t² + 2b·t + c = 0.
template <class Found>
void forEachRoot(float a, float b, float c, const Found& found) {
    const float discriminant = b * b - a * c;
    if (discriminant < 0) return;
    const float q = -(b + std::copysign(std::sqrt(discriminant), b));
    if (a != 0) found(q / a);
    if (q != 0) found(c / q);
}

template <class Found>
void forEachConeHit(const ElementShape& cone, const viewkit_3d::Ray& ray, const Found& found) {
    const float length = (cone.to - cone.from).length();
    if (length == 0) return;
    const QVector3D axis = (cone.to - cone.from) / length;
    const QVector3D start = ray.start - cone.from;
    const float height = dot(start, axis);
    const float climb = dot(ray.dir, axis);
    const QVector3D across = start - axis * height;
    const QVector3D drift = ray.dir - axis * climb;

    const float slope = (cone.toRadius - cone.fromRadius) / length;
    const float radius = cone.fromRadius + slope * height;
    const float growth = slope * climb;
    forEachRoot(dot(drift, drift) - growth * growth, dot(across, drift) - radius * growth,
                dot(across, across) - radius * radius, [&](float t) {
                    if (const float at = height + climb * t; at >= 0 && at <= length) found(t);
                });
    if (climb == 0) return;
    for (const Ring& cap : {Ring{cone.fromRadius, 0}, Ring{cone.toRadius, length}}) {
        const float t = (cap.height - height) / climb;
        if ((across + drift * t).lengthSquared() <= cap.radius * cap.radius) found(t);
    }
}

}  // namespace

void ElementShape::appendTo(hostmesh::TriMesh& mesh) const {
    if (const float length = (to - from).length(); length > 0) {
        const Ring ends[] = {{fromRadius, 0}, {toRadius, length}};
        appendRevolved(mesh, from, (to - from) / length, 0, ends, length);
    }
    if (ballRadius > 0) {
        Ring rings[kBallBands - 1];
        for (int band = 1; band < kBallBands; ++band) {
            const float angle = std::numbers::pi_v<float> * static_cast<float>(band) / kBallBands;
            rings[band - 1] = {ballRadius * std::sin(angle), -ballRadius * std::cos(angle)};
        }
        appendRevolved(mesh, ballCenter, {0, 0, 1}, -ballRadius, rings, ballRadius);
    }
}

std::optional<float> ElementShape::firstHit(const viewkit_3d::Ray& ray, float nearest, float farthest) const {
    // From a distant eye, floats would lose a thin shape: start beside it.
    const float approach = dot(from - ray.start, ray.dir);
    const viewkit_3d::Ray close{ray.at(approach), ray.dir};

    std::optional<float> first;
    const auto found = [&](float t) {
        if (approach + t >= nearest && approach + t <= first.value_or(farthest)) first = approach + t;
    };
    forEachConeHit(*this, close, found);
    if (ballRadius > 0) {
        const QVector3D start = close.start - ballCenter;
        forEachRoot(1, dot(start, close.dir), dot(start, start) - ballRadius * ballRadius, found);
    }
    return first;
}

}  // namespace slaWrapper
