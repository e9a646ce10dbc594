#pragma once

#include <QVector3D>
#include <cmath>

namespace viewkit_3d {

struct Ray {
    QVector3D start;
    QVector3D dir;

    QVector3D at(float distance) const { return start + dir * distance; }
};

/// Where `ray` meets a plane. False, with `hit` untouched, when it runs along the plane or away from it.
inline bool lineCollidePlane(const QVector3D& planePoint, const QVector3D& planeNormal, const Ray& ray,
                             QVector3D& hit) {
    const float approach = QVector3D::dotProduct(planeNormal, ray.dir);
    if (std::abs(approach) < 1e-6f) return false;
    const float distance = QVector3D::dotProduct(planeNormal, planePoint - ray.start) / approach;
    if (distance < 0) return false;
    hit = ray.at(distance);
    return true;
}

}  // namespace viewkit_3d
