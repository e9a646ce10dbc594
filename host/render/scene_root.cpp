#include "host/render/scene_root.h"

#include <QColor>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QCameraSelector>
#include <Qt3DRender/QClearBuffers>
#include <Qt3DRender/QNoDraw>
#include <Qt3DRender/QRenderSettings>
#include <Qt3DRender/QRenderSurfaceSelector>
#include <Qt3DRender/QViewport>
#include <utility>

#include "host/kernel/theme.h"
#include "host/render/mesh_geometry.h"
#include "host/render/model_entity.h"
#include "host/render/platform_entity.h"
#include "host/scene/layer_range.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"
#include "host/view/camera_controller.h"
#include "host/view/visual_scene.h"

namespace orbit_kernel {

SceneRoot::SceneRoot(Qt3DCore::QNode* parent)
    : QEntity(parent), m_camera(new Qt3DRender::QCamera(this)), m_platform(new PlatformEntity(this)) {
    addFrameGraph();
    VisualScene::instance().setRootEntity(this);

    // New models get their entities at once, since whoever adds them may hang something below.
    connect(&SpaceManager::instance(), &SpaceManager::modelsChanged, this, &SceneRoot::refresh);
    connect(&SpaceManager::instance(), &SpaceManager::sceneChanged, this, &SceneRoot::scheduleRefresh);
    connect(&SpaceManager::instance(), &SpaceManager::lookChanged, this, &SceneRoot::scheduleRefresh);
    connect(&ModelSelector::instance(), &ModelSelector::selectionChanged, this, &SceneRoot::scheduleRefresh);
    connect(&LayerRange::instance(), &LayerRange::rangeChanged, this, &SceneRoot::scheduleRefresh);
    connect(&VisualScene::instance(), &VisualScene::updateRequested, this, &SceneRoot::scheduleRefresh);
    connect(&VisualScene::instance(), &VisualScene::camViewBottom, this, &SceneRoot::scheduleRefresh);
    connect(&CameraController::instance(), &CameraController::changed, this, &SceneRoot::followCamera);
    followCamera();
    refresh();
}

void SceneRoot::addFrameGraph() {
    auto* surface = new Qt3DRender::QRenderSurfaceSelector;
    auto* camera = new Qt3DRender::QCameraSelector(new Qt3DRender::QViewport(surface));
    camera->setCamera(m_camera);

    auto* clear = new Qt3DRender::QClearBuffers(camera);
    clear->setBuffers(Qt3DRender::QClearBuffers::ColorDepthBuffer);
    clear->setClearColor(zvkernel::colors::kWindow);
    new Qt3DRender::QNoDraw(clear);
    viewkit_3d::addStageBranches(camera);

    m_settings = new Qt3DRender::QRenderSettings(this);
    m_settings->setActiveFrameGraph(surface);
    m_settings->setRenderPolicy(Qt3DRender::QRenderSettings::Always);
    addComponent(m_settings);
}

void SceneRoot::drawOnDemand() { m_settings->setRenderPolicy(Qt3DRender::QRenderSettings::OnDemand); }

void SceneRoot::followCamera() {
    const CameraController& camera = CameraController::instance();
    m_camera->setProjectionMatrix(camera.projectionMatrix());
    m_camera->setPosition(camera.eye());
    m_camera->setViewCenter(camera.target());
    m_camera->setUpVector(camera.up());
    emit changed();
}

void SceneRoot::scheduleRefresh() {
    if (!std::exchange(m_refreshPending, true))
        QMetaObject::invokeMethod(this, &SceneRoot::refresh, Qt::QueuedConnection);
}

void SceneRoot::refresh() {
    m_refreshPending = false;
    m_platform->show(SpaceManager::instance().printSetup().platformSize, CameraController::instance().looksFromBelow());

    // What is still needed moves back from these; the rest is deleted.
    auto unusedModels = std::exchange(m_models, {});
    auto unusedGeometries = std::exchange(m_geometries, {});
    for (const ModelNPtr& model : keepAlive(modelns())) {
        m_models.insert(unusedModels.extract(model));
        ModelEntity*& entity = m_models[model];
        if (!entity) model->setEntity(entity = new ModelEntity(this));

        m_geometries.insert(unusedGeometries.extract(model->modelNData()));
        Qt3DRender::QGeometryRenderer*& geometry = m_geometries[model->modelNData()];
        if (!geometry) geometry = viewkit_3d::createMeshGeometry(*model->modelNData()->mesh, this);
        entity->show(*model, geometry);
    }
    for (const auto& [model, entity] : unusedModels) delete entity;
    for (const auto& [data, geometry] : unusedGeometries) delete geometry;
    emit changed();
}

}  // namespace orbit_kernel
