#include "host/slicing/preview.h"

#include <QMatrix4x4>
#include <cmath>

namespace orbit_kernel {
namespace {

using Corners = std::array<QVector3D, 3>;

constexpr float kFilledShare = 0.9f;  // of the picture's side
constexpr float kAmbient = 0.3f;

/// From the scene to pixels: x to the right, y down, z towards the viewer.
QMatrix4x4 viewOf(std::span<const hostmesh::TriMesh> meshes, int side) {
    QMatrix4x4 turn;
    turn.rotate(-62, 1, 0, 0);
    turn.rotate(-25, 0, 0, 1);
    hostmesh::Box seen;
    for (const hostmesh::TriMesh& mesh : meshes) seen.add(mesh.bounds(turn));

    const float scale = kFilledShare * side / std::max({seen.size().x(), seen.size().y(), 1e-3f});
    QMatrix4x4 fit;
    fit.translate(side / 2.0f, side / 2.0f);
    fit.scale(scale, -scale, scale);
    fit.translate(-seen.center());
    return fit * turn;
}

QRgb shadeOf(const Corners& face) {
    static const QVector3D light = QVector3D(-0.35f, -0.45f, 0.8f).normalized();
    const float facing = std::abs(QVector3D::dotProduct(hostmesh::unitNormal(face), light));
    const float brightness = kAmbient + (1 - kAmbient) * facing;
    return qRgb(int(130 * brightness), int(184 * brightness), int(255 * brightness));
}

/// Twice the signed area of the triangle a, b, (x, y).
float edge(const QVector3D& a, const QVector3D& b, float x, float y) {
    return (b.x() - a.x()) * (y - a.y()) - (b.y() - a.y()) * (x - a.x());
}

/// Pixel centres lie at whole coordinates.
void draw(const Corners& face, QImage& image, std::vector<float>& depths) {
    const auto& [a, b, c] = face;
    const float area = edge(a, b, c.x(), c.y());
    if (area == 0 || !std::isfinite(area)) return;

    const int last = image.width() - 1;
    const auto [left, right] = std::minmax({a.x(), b.x(), c.x()});
    const auto [top, bottom] = std::minmax({a.y(), b.y(), c.y()});
    QRgb shade = 0;  // most faces of a fine mesh cover no pixel
    for (int y = std::max(0, int(std::ceil(top))); y <= std::min(last, int(bottom)); ++y) {
        for (int x = std::max(0, int(std::ceil(left))); x <= std::min(last, int(right)); ++x) {
            const float u = edge(b, c, x, y) / area, v = edge(c, a, x, y) / area, w = edge(a, b, x, y) / area;
            const float depth = u * a.z() + v * b.z() + w * c.z();
            float& nearest = depths[y * image.width() + x];
            if (u < 0 || v < 0 || w < 0 || depth <= nearest) continue;
            nearest = depth;
            if (!shade) shade = shadeOf(face);
            image.setPixel(x, y, shade);
        }
    }
}

}  // namespace

QImage renderPreview(std::span<const hostmesh::TriMesh> meshes, int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::black);
    std::vector<float> depths(side * side, -FLT_MAX);

    const QMatrix4x4 view = viewOf(meshes, side);
    std::vector<QVector3D> points;
    for (const hostmesh::TriMesh& mesh : meshes) {
        points.resize(mesh.vertices.size());
        std::ranges::transform(mesh.vertices, points.begin(), [&](const QVector3D& vertex) { return view * vertex; });
        for (const auto& [a, b, c] : mesh.faces) draw({points[a], points[b], points[c]}, image, depths);
    }
    return image;
}

}  // namespace orbit_kernel
