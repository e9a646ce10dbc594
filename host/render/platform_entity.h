#pragma once

#include <Qt3DCore/QEntity>

#include "host/render/scene_material.h"

namespace orbit_kernel {

/// The gridded plate and the edges of the build volume.
class PlatformEntity : public Qt3DCore::QEntity {
public:
    explicit PlatformEntity(Qt3DCore::QNode* parent);

    /// `size` in mm. From below the plate is faint, to show what stands on it.
    void show(const QVector3D& size, bool fromBelow);

private:
    viewkit_3d::SceneMaterial* addPart(Qt3DCore::QComponent* geometry, const QString& shader);

    viewkit_3d::SceneMaterial* m_plate;
    viewkit_3d::SceneMaterial* m_edges;
};

}  // namespace orbit_kernel
