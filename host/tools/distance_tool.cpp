#include "host/tools/distance_tool.h"

#include "host/scene/space_manager.h"
#include "host/view/camera_controller.h"

namespace orbit_kernel {

DistanceTool::DistanceTool() {
    connect(&CameraController::instance(), &CameraController::changed, this, &DistanceTool::marksChanged);
    connect(&SpaceManager::instance(), &SpaceManager::sceneChanged, this, &DistanceTool::clear);
}

QVariantList DistanceTool::marks() const {
    QVariantList points;
    for (const QVector3D& point : m_points) points << CameraController::instance().project(point);
    return points;
}

QString DistanceTool::hint() const { return tr("Click two points to measure the distance between them"); }

void DistanceTool::onDettach() {
    SurfaceTool::onDettach();
    clear();
}

void DistanceTool::surfaceClicked(const SurfaceHit& hit) {
    if (m_points.size() == 2) m_points.clear();
    m_points.push_back(hit.position);
    emit marksChanged();
}

void DistanceTool::clear() {
    m_points.clear();
    emit marksChanged();
}

}  // namespace orbit_kernel
