#pragma once

#include <QRectF>

#include "host/scene/model_n.h"

// What lies under a point of the view. Hidden models, and what the layer slider cuts away, are not there.
namespace orbit_kernel {

struct SurfaceHit {
    ModelN* model = nullptr;
    QVector3D position;
    QVector3D normal;  ///< of the face, outward, in the scene
    int face = -1;
    float distance = 0;  ///< along the ray
};

viewkit_3d::Ray visRay(const QPointF& point);

/// The distances along `ray` that the layer slider shows; none when the first is the greater.
std::pair<float, float> shownStretch(const viewkit_3d::Ray& ray);

/// Where `ray` first meets `model`, between two distances, whether or not it is shown.
std::optional<SurfaceHit> hitModel(ModelN& model, const viewkit_3d::Ray& ray, float from = 0, float to = FLT_MAX);
std::optional<SurfaceHit> hitVisibleModels(const viewkit_3d::Ray& ray, float from, float to);

std::optional<SurfaceHit> pickSurface(const QPointF& point);

/// `pickSurface` with results through pointers, each of which may be null. A miss leaves them as they are.
ModelN* checkPickModel(const QPoint& point, QVector3D* position, QVector3D* normal, int* faceId = nullptr);

/// The models that show inside `area`, also those behind others.
QList<ModelN*> modelsInRectangle(const QRectF& area);

}  // namespace orbit_kernel
