#include <QDebug>
#include <QMouseEvent>

#include "host/render/fine_phong_entity.h"
#include "host/supports/editable/support_data.h"
#include "host/supports/editable/support_stage.h"
#include "host/supports/support_models.h"
#include "host/ui/kernel_ui.h"
#include "host/view/picking.h"
#include "host/view/scene_input.h"
#include "host/view/visual_scene.h"
#include "plugins/support/edit_mode/dlp_support_handler.h"
#include "plugins/support/edit_mode/dlp_support_op.h"

using supportbay::DLPOperationMode;

namespace orbit_kernel {
namespace {

constexpr float kPreviewAngle = 91;  // degrees from straight down; upright walls still count

QPoint screenPoint(const QMouseEvent* event) { return event->localPos().toPoint(); }

QPoint screenPoint(const QHoverEvent* event) { return event->posF().toPoint(); }

}  // namespace

bool DLPSupportOp::leftMouseButtonPress(QMouseEvent* event) {
    const QPoint point = screenPoint(event);
    if (isOperatedOnWorldIndicator(point)) return false;
    m_lastPos = kNoPosition;
    m_pressPos = point;

    ModelN* touched = nullptr;
    if (m_dlpOperationMode == DLPOperationMode::Edit) touched = grabAt(point);
    if (m_dlpOperationMode == DLPOperationMode::Add) touched = addAt(point);
    if (m_dlpOperationMode == DLPOperationMode::Delete) {
        touched = deleteAt(point);
        getKernelUI()->createQmlRectangle(m_pressPos);
    }
    checkModelRange();
    updateRenderModel(touched);
    return true;
}

ModelN* DLPSupportOp::grabAt(const QPoint& point) {
    m_supportHandler->startEdit(point, false);
    ModelN* model = testPickSupport(point, nullptr);
    if (!model) return nullptr;
    batchModelSupport(model, m_undoStack);
    model->resetNestRotation();
    return model;
}

ModelN* DLPSupportOp::addAt(const QPoint& point) {
    QVector3D position;
    QVector3D normal;
    ModelN* model = testPick(point, position, normal);
    if (!model || isSupportModel(*model)) return nullptr;
    model->createSupportFromPoint(position, normal, paramsFor(*model), /*preview=*/false, /*fromBelow=*/false);
    recordAdded(*model);
    if (m_indicator) hideEntity(m_indicator);  // it would cover the new support until the pointer moves
    return model;
}

ModelN* DLPSupportOp::deleteAt(const QPoint& point) {
    int faceId = 0;
    ModelN* model = testPickSupport(point, &faceId);
    if (!model) return nullptr;
    model->supportData()->removeSupportsFromFaceIDs({faceId}, /*withPad=*/true);
    batchModelSupport(model, m_undoStack);
    model->resetNestRotation();
    setHoveredSupport(nullptr, 0);  // undo brings the face id back, without its highlight
    return model;
}

void DLPSupportOp::leftMouseButtonMove(QMouseEvent* event) {
    const QPoint point = screenPoint(event);
    if (std::exchange(m_lastPos, point) == point) return;
    if (m_dlpOperationMode == DLPOperationMode::Delete) showRubberBand(point);
    if (m_dlpOperationMode == DLPOperationMode::Edit) m_supportHandler->edit(point);
}

void DLPSupportOp::leftMouseButtonRelease(QMouseEvent* event) {
    qDebug("DLPSupportOp::onLeftMouseButtonRelease");
    m_lastPos = kNoPosition;
    if (m_dlpOperationMode == DLPOperationMode::Delete) {
        cancel();
        rectSelectSupports(screenPoint(event));
    } else {
        getKernelUI()->dismissRectangleSelector();  // a key can end deleting while the button is down
    }
    if (m_dlpOperationMode == DLPOperationMode::Edit) {
        m_supportHandler->endEidt(screenPoint(event));
        checkModelRange();
    }
    requestPick();
}

bool DLPSupportOp::hoverMove(QHoverEvent* event) {
    const QPoint point = screenPoint(event);
    if (isOperatedOnWorldIndicator(point) || point == m_lastPos) return false;
    m_lastPos = point;
    for (ModelN* model : takenModels()) model->unSetWaterPoint();
    if (m_dlpOperationMode == DLPOperationMode::Add) hoverOnAdd(event);
    if (m_dlpOperationMode == DLPOperationMode::Delete) hoverOnRemove(event);
    return true;
}

bool DLPSupportOp::hoverOnAdd(QHoverEvent* event) {
    if (m_zLiftChanged && checkElevation()) {
        executeGeneratePosJobs();
        m_zLiftChanged = false;
        return true;
    }

    QVector3D position;
    QVector3D normal;
    ModelN* model = testPick(screenPoint(event), position, normal);
    if (!model) {
        indicator()->setGeometry(nullptr);
        if (indicator()->isEnabled()) hideEntity(indicator());
        return true;
    }
    model->setWaterPoint(position);
    if (testManualSupport(normal)) {
        indicator()->setGeometry(
            model->createSupportFromPoint(position, normal, paramsFor(*model), /*preview=*/true, m_cameraViewBottom));
        indicator()->setParent(model->entity());
        indicator()->setEnabled(true);
    }
    return true;
}

bool DLPSupportOp::hoverOnRemove(QHoverEvent* event) {
    if (hasDeletedSupportChoose()) return true;
    int faceId = 0;
    ModelN* model = testPickSupport(screenPoint(event), &faceId);
    setHoveredSupport(model, faceId);
    return true;
}

void DLPSupportOp::setHoveredSupport(ModelN* model, int faceId) {
    if (faceId == m_hoverFaceId) return;
    if (m_hoverModel) m_hoverModel->supportData()->updateHoverStateOnRelativeEntities({m_hoverFaceId}, kChunkNormal);
    m_hoverModel = model;
    m_hoverFaceId = faceId;
    if (model) model->supportData()->updateHoverStateOnRelativeEntities({faceId}, kChunkHighlighted);
}

bool DLPSupportOp::midMouseButtonPress(QMouseEvent* event) {
    SceneInput::instance().midButtonReceiver().midMouseButtonPress(event);
    return true;
}

void DLPSupportOp::midMouseButtonMove(QMouseEvent* event) {
    SceneInput::instance().midButtonReceiver().midMouseButtonMove(event);
}

void DLPSupportOp::midMouseButtonRelease(QMouseEvent*) { requestPick(); }

bool DLPSupportOp::keyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_O) {
        bool& flag = m_SLAParams.slicPointCfg.use_userdef_layer;
        flag = !flag;
        qDebug("m_SLAParams.slicPointCfg.use_userdef_layer : [%s]", flag ? "true" : "false");
    }
    return true;
}

ModelN* DLPSupportOp::testPick(const QPoint& point, QVector3D& position, QVector3D& normal, bool) const {
    return checkPickModel(point, &position, &normal);
}

ModelN* DLPSupportOp::testPickSupport(const QPoint& point, int* faceId) const {
    const SupportData* data = pickSupportData(point, faceId);
    return data ? data->model() : nullptr;
}

bool DLPSupportOp::testManualSupport(const QVector3D& normal) const {
    return checkSupportNormal(normal, kPreviewAngle);
}

}  // namespace orbit_kernel
