#include "host/supports/editable/support_stage.h"

#include <QtMath>

#include "host/scene/layer_range.h"
#include "host/scene/space_manager.h"
#include "host/supports/editable/support_data.h"
#include "host/supports/support_models.h"
#include "host/view/camera_controller.h"
#include "host/view/picking.h"
#include "host/view/visual_scene.h"

namespace orbit_kernel {
namespace {

void showPads(bool below) {
    for (ModelN* model : modelns()) model->modelSupportView(!below);
}

}  // namespace

SupportStage::SupportStage() {
    connect(&CameraController::instance(), &CameraController::changed, this, &SupportStage::forgetPicks);
    connect(&SpaceManager::instance(), &SpaceManager::modelsChanged, this, &SupportStage::forgetPicks);
    connect(&SpaceManager::instance(), &SpaceManager::sceneChanged, this, &SupportStage::forgetPicks);
    connect(&SpaceManager::instance(), &SpaceManager::lookChanged, this, &SupportStage::forgetPicks);
    connect(&LayerRange::instance(), &LayerRange::rangeChanged, this, &SupportStage::forgetPicks);
    connect(&VisualScene::instance(), &VisualScene::camViewBottom, this, showPads);
}

void SupportStage::setOn(bool on) {
    m_on = on;
    showPads(CameraController::instance().looksFromBelow());
    requestPick();
}

SupportPick SupportStage::pick(const QPoint& point) {
    if (!m_on) return {};
    if (std::exchange(m_stale, false)) m_ids.reset(modelns());
    return m_ids.at(point);
}

void updateSupportStage(bool on) { SupportStage::instance().setOn(on); }

void forgetPicks() { SupportStage::instance().forgetPicks(); }

void requestPick() {
    forgetPicks();
    VisualScene::instance().requestUpdateScene();
}

SupportData* pickSupportData(const QPoint& point, int* faceId) {
    const SupportPick pick = SupportStage::instance().pick(point);
    if (pick.supportData && faceId) *faceId = pick.faceId;
    return pick.supportData;
}

ComponentInfo pickComponentInfo(const QPoint& point) {
    const auto [data, faceId] = SupportStage::instance().pick(point);
    return {data, data ? data->faceID2Component(faceId) : nullptr, faceId};
}

bool checkCollidePosition(const QPoint& point, QVector3D& position, QVector3D& normal) {
    const auto hit = hitVisibleModels(visRay(point), 0, FLT_MAX);
    if (!hit) return false;
    position = hit->position;
    normal = hit->normal;
    return true;
}

bool checkSupportNormal(const QVector3D& normal, float degrees) {
    return -normal.normalized().z() >= std::cos(qDegreesToRadians(degrees));
}

void checkModelRange() { VisualScene::instance().requestUpdateScene(); }

void updateRenderModel(ModelN*) { VisualScene::instance().requestUpdateScene(); }

void updateRenderModels(const QList<ModelN*>&) { VisualScene::instance().requestUpdateScene(); }

void onModelSceneChanged() { dirtySliceState(); }

}  // namespace orbit_kernel
