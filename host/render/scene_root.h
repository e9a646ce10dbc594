#pragma once

#include <Qt3DCore/QEntity>
#include <map>

#include "host/scene/model_n.h"

namespace Qt3DRender {
class QCamera;
class QGeometryRenderer;
class QRenderSettings;
}  // namespace Qt3DRender

namespace orbit_kernel {

class ModelEntity;
class PlatformEntity;

/// The entity of a `Scene3D` that mirrors the scene and the camera. A frame is drawn only when they have changed.
class SceneRoot : public Qt3DCore::QEntity {
    Q_OBJECT

public:
    explicit SceneRoot(Qt3DCore::QNode* parent = nullptr);

    /// Until this is called every frame is drawn: Qt 3D would not make up for those that it skips while it starts.
    Q_INVOKABLE void drawOnDemand();

signals:
    void changed();

private:
    void addFrameGraph();
    void followCamera();
    /// Many changes in a row lead to one `refresh`.
    void scheduleRefresh();
    void refresh();

    Qt3DRender::QCamera* m_camera;
    Qt3DRender::QRenderSettings* m_settings = nullptr;
    PlatformEntity* m_platform;
    std::map<ModelNPtr, ModelEntity*> m_models;
    std::map<zvkernel::ModelNDataPtr, Qt3DRender::QGeometryRenderer*> m_geometries;
    bool m_refreshPending = false;
};

}  // namespace orbit_kernel
