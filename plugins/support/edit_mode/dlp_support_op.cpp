#include "plugins/support/edit_mode/dlp_support_op.h"

#include <QCoreApplication>
#include <QDebug>
#include <QUndoStack>

#include "host/render/fine_phong_entity.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"
#include "host/supports/configuration_manager.h"
#include "host/supports/editable/support_data.h"
#include "host/supports/editable/support_stage.h"
#include "host/supports/support_models.h"
#include "host/ui/kernel_ui.h"
#include "host/view/camera_controller.h"
#include "host/view/visual_scene.h"
#include "plugins/support/edit_mode/dlp_support_handler.h"

using supportbay::DLPOperationMode;
using supportbay::DLPSupportHandler;

namespace orbit_kernel {
namespace {

constexpr int kFirstFaceBase = 40'000'000;
constexpr int kFaceBaseStride = 10'000'000;

void clearUnsupported(const QList<ModelN*>& models) {
    for (ModelN* model : models) {
        if (!model->hasSupport()) model->clearSupports();
    }
}

}  // namespace

float complementaryAngleCos(float degrees) {
    return std::cos(static_cast<float>(static_cast<double>(90 - degrees) * std::numbers::pi / 180));
}

DLPSupportOp::DLPSupportOp(QObject* parent)
    : SceneOperateMode(parent), m_undoStack(new QUndoStack(this)), m_supportHandler(new DLPSupportHandler(this)) {
    m_SLAParams.slicPointCfg.use_userdef_layer = true;
}

DLPSupportOp::~DLPSupportOp() {
    if (m_attached) removeSelectorTracer(this);
    delete m_indicator;
    delete m_faceHighlight;
}

SupportIndicatorEntity* DLPSupportOp::indicator() {
    if (!m_indicator) m_indicator = new SupportIndicatorEntity;
    return m_indicator;
}

viewkit_3d::FinePhongEntity* DLPSupportOp::faceHighlight() {
    if (!m_faceHighlight) m_faceHighlight = new viewkit_3d::FinePhongEntity;
    return m_faceHighlight;
}

void DLPSupportOp::onAttach() {
    qDebug("DLPSupportOp attach ");
    m_hoverFaceId = 0;
    m_deleteModel = nullptr;
    m_filterFaceIds.clear();
    connect(&VisualScene::instance(), &VisualScene::camViewBottom, this, &DLPSupportOp::cameraViewBottom);
    cameraViewBottom(CameraController::instance().looksFromBelow());
    updateSupportStage(true);
    m_lastPos = kNoPosition;

    if (selectionms().isEmpty()) selectAll();
    for (ModelN* model : modelns()) {
        if (model->selected()) {
            setModelVisible(model, true);
        } else {
            model->hideBySupport();
        }
    }
    if (!std::exchange(m_attached, true)) addSelectTracer(this);
    retakeModels();
    clearUnsupported(takenModels());
    executeGeneratePosJobs();
    requestPick();
}

void DLPSupportOp::onDettach() {
    qDebug("DLPSupportOp dettach");
    setHoveredSupport(nullptr, 0);
    cancel();
    disconnect(&VisualScene::instance(), &VisualScene::camViewBottom, this, &DLPSupportOp::cameraViewBottom);
    updateSupportStage(false);
    if (m_indicator) hideEntity(m_indicator);
    if (m_faceHighlight) hideEntity(m_faceHighlight);
    getKernelUI()->dismissRectangleSelector();
    if (std::exchange(m_attached, false)) removeSelectorTracer(this);
    m_lastPos = kNoPosition;

    clearAllSupports();
    m_undoStack->clear();
    for (ModelN* model : modelns()) {
        model->leaveSupportStatus();
        model->unSetWaterPoint();
        model->restoreSupportVisible();
        if (model->hasSupport()) model->modelSupportView(true);
        model->setLowerZPosition(0);
    }
    clearUnsupported(takenModels());
    setLowerZ(takenModels(), 0);
    requestPick();
}

QString DLPSupportOp::hint() const {
    // The class has no meta-object of its own, so its texts name their context, the one its full name would give.
    switch (m_dlpOperationMode) {
        case DLPOperationMode::Add:
            return QCoreApplication::translate("orbit_kernel::DLPSupportOp",
                                               "Click the model to add a support. Press E to move supports.");
        case DLPOperationMode::Delete:
            return QCoreApplication::translate("orbit_kernel::DLPSupportOp",
                                               "Click a support to delete it, or drag a rectangle and press Delete.");
        case DLPOperationMode::Edit:
            return QCoreApplication::translate("orbit_kernel::DLPSupportOp", "Drag a support by its tip to move it.");
        default:
            return {};
    }
}

void DLPSupportOp::setDLPOperationMode(DLPOperationMode mode) {
    m_dlpOperationMode = mode;
    for (ModelN* model : takenModels()) {
        model->unSetWaterPoint();
        model->leaveSupportStatus();
        if (mode != DLPOperationMode::Add) continue;
        model->setWaterPoint({});
        showOverhangs(*model);
    }

    // No hover of another sub-mode would ever take these marks away.
    if (mode != DLPOperationMode::Add && m_indicator) hideEntity(m_indicator);
    if (mode != DLPOperationMode::Delete) setHoveredSupport(nullptr, 0);
    emit hintChanged();
    requestPick();
}

void DLPSupportOp::showOverhangs(ModelN& model) const {
    model.enterSupportStatus();
    model.setSupportCos(complementaryAngleCos(m_SLAParams.slicPointCfg.angle));
}

QList<ModelN*> DLPSupportOp::takenModels() const {
    QList<ModelN*> models;
    for (const QPointer<ModelN>& model : m_selectedModels) {
        if (model) models << model;
    }
    return models;
}

QList<ModelN*> DLPSupportOp::takeSelections() const {
    QList<ModelN*> models;
    for (ModelN* model : takenModels()) {
        if (model->selected()) models << model;
    }
    return models;
}

void DLPSupportOp::retakeModels() {
    m_selectedModels.clear();
    for (ModelN* model : selectionms()) m_selectedModels << model;
    spreadFaceBases();
    setDLPOperationMode(m_dlpOperationMode);
}

void DLPSupportOp::spreadFaceBases() {
    cancel();  // face ids are about to mean something else
    setHoveredSupport(nullptr, 0);

    const QList<ModelN*> models = modelns();
    const int stride = std::min(kFaceBaseStride, (INT_MAX - kFirstFaceBase) / std::max(models.size(), 1));
    for (int i = 0; i < models.size(); ++i) models[i]->supportData()->setFaceBase(kFirstFaceBase + stride * i);
}

void DLPSupportOp::onSelectionsChanged() {
    qDebug("DLPSupportOp::onSelectionsChanged");
    m_lastPos = kNoPosition;
}

void DLPSupportOp::onAngleChanged(float) {
    for (ModelN* model : takeSelections()) showOverhangs(*model);
    requestPick();
}

void DLPSupportOp::onZLiftChanged() {
    m_zLiftChanged = true;
    liftModelZ(static_cast<float>(m_SLAParams.zLiftHeight));
}

void DLPSupportOp::onPadChanged(bool on) {
    for (ModelN* model : takeSelections()) model->setUsePad(on);
}

void DLPSupportOp::liftModelZ(float z) {
    const QList<ModelN*> models = takeSelections();
    setLowerZ(models, z);  // it sets each lift too, and spares the support models
    clearUnsupported(models);
    requestPick();
}

void DLPSupportOp::updateLowerZ() {
    setLowerZ(selectionms(), ConfigurationManager::instance().fHeightFromPlatform());
    executeGeneratePosJobs();
    requestPick();
}

bool DLPSupportOp::checkElevation() const {
    return static_cast<float>(m_SLAParams.zLiftHeight) != m_referenceElevation;
}

}  // namespace orbit_kernel
