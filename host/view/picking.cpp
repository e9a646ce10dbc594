#include "host/view/picking.h"

#include "host/scene/layer_range.h"
#include "host/scene/space_manager.h"
#include "host/view/camera_controller.h"

namespace orbit_kernel {
namespace {

using viewkit_3d::Ray;

constexpr std::size_t kSampledVertices = 4000;
constexpr int kSampledRays = 8;  // along each side of a rectangle

bool hasVertexIn(const ModelN& model, const QRectF& area) {
    const std::vector<QVector3D>& vertices = model.modelNData()->mesh->vertices;
    const QMatrix4x4 matrix = model.globalMatrix();
    for (std::size_t i = 0; i < vertices.size(); i += vertices.size() / kSampledVertices + 1) {
        if (area.contains(CameraController::instance().project(matrix.map(vertices[i])))) return true;
    }
    return false;
}

bool hasFaceIn(ModelN& model, const QRectF& area) {
    for (int row = 0; row <= kSampledRays; ++row) {
        for (int column = 0; column <= kSampledRays; ++column) {
            const QPointF offset = QPointF(area.width() * column, area.height() * row) / kSampledRays;
            if (hitModel(model, visRay(area.topLeft() + offset))) return true;
        }
    }
    return false;
}

}  // namespace

Ray visRay(const QPointF& point) { return CameraController::instance().rayThrough(point); }

std::pair<float, float> shownStretch(const Ray& ray) {
    const float below = LayerRange::instance().bottom() - ray.start.z();
    const float above = LayerRange::instance().top() - ray.start.z();
    if (ray.dir.z() == 0) return {0, below <= 0 && above >= 0 ? FLT_MAX : -1};
    const auto [from, to] = std::minmax({below / ray.dir.z(), above / ray.dir.z()});
    return {std::max(from, 0.0f), to};
}

std::optional<SurfaceHit> hitModel(ModelN& model, const Ray& ray, float from, float to) {
    const zvkernel::ModelNData& data = *model.modelNData();
    if (!data.tree) return {};

    // The direction is not normalised again, so distances mean the same in both frames.
    const QMatrix4x4 toMesh = model.globalMatrix().inverted();
    const auto hit = data.tree->firstHit({toMesh.map(ray.start), toMesh.mapVector(ray.dir)}, from, to);
    if (!hit) return {};
    const QVector3D normal = toMesh.transposed().mapVector(hostmesh::unitNormal(data.mesh->corners(hit->face)));
    return SurfaceHit{&model, ray.at(hit->distance), normal.normalized(), hit->face, hit->distance};
}

std::optional<SurfaceHit> hitVisibleModels(const Ray& ray, float from, float to) {
    std::optional<SurfaceHit> nearest;
    for (ModelN* model : modelns()) {
        if (!model->isVisible()) continue;
        if (const auto hit = hitModel(*model, ray, from, nearest ? nearest->distance : to)) nearest = hit;
    }
    return nearest;
}

std::optional<SurfaceHit> pickSurface(const QPointF& point) {
    const Ray ray = visRay(point);
    const auto [from, to] = shownStretch(ray);
    return hitVisibleModels(ray, from, to);
}

ModelN* checkPickModel(const QPoint& point, QVector3D* position, QVector3D* normal, int* faceId) {
    const auto hit = pickSurface(point);
    if (!hit) return nullptr;
    if (position) *position = hit->position;
    if (normal) *normal = hit->normal;
    if (faceId) *faceId = hit->face;
    return hit->model;
}

QList<ModelN*> modelsInRectangle(const QRectF& area) {
    QList<ModelN*> inside;
    for (ModelN* model : modelns()) {
        if (model->isVisible() && (hasVertexIn(*model, area) || hasFaceIn(*model, area))) inside << model;
    }
    return inside;
}

}  // namespace orbit_kernel
