#include <QDebug>

#include "host/scene/model_selector.h"
#include "host/supports/configuration_manager.h"
#include "host/supports/editable/support_data.h"
#include "host/supports/editable/support_stage.h"
#include "plugins/support/cache/support_cache.h"
#include "plugins/support/edit_mode/dlp_support_op.h"

using supportbay::cacheBaseName;

namespace orbit_kernel {

void DLPSupportOp::clearAllSupports() {
    qDebug("DLPSupportOp::clearAllSupports.");
    const QList<ModelN*> models = selectionms();
    for (ModelN* model : models) {
        model->supportData()->supportWrapper()->releaseSupportTreeData();
        model->clearSupports();
        if (model->isFromProject() || checkElevation()) {
            model->buildSupports(nullptr);
            m_zLiftChanged = false;
        }
    }
    updateRenderModels(models);
}

bool DLPSupportOp::haveSupport() const { return std::ranges::any_of(takeSelections(), &ModelN::hasSupport); }

slaWrapper::SLA_Support_Params DLPSupportOp::paramsFor(const ModelN& model) const {
    slaWrapper::SLA_Support_Params params = m_SLAParams;
    params.zLiftHeight = model.getZLift();
    return params;
}

void DLPSupportOp::recordAdded(ModelN& model) {
    batchModelSupport(&model, m_undoStack);
    model.resetNestRotation();
    if (m_cameraViewBottom) model.modelSupportView(false);
}

void DLPSupportOp::AddSupportHeads(const QString& name, const Points& points, const Points& normals) {
    const QList<ModelN*> models = selectionms();
    const auto found = std::ranges::find(models, name, cacheBaseName);
    if (found == models.end()) return;
    ModelN& model = **found;

    const hostmesh::Box box = model.globalSpaceBox();
    const QVector3D center(box.center().x(), box.center().y(),
                           box.size().z() / 2 + ConfigurationManager::instance().fHeightFromPlatform());
    const slaWrapper::SLA_Support_Params params = paramsFor(model);
    for (std::size_t i = 0; i < std::min(points.size(), normals.size()); ++i) {
        model.createSupportFromPoint(center + points[i], normals[i], params, /*preview=*/false, /*fromBelow=*/false);
    }
    recordAdded(model);
}

void DLPSupportOp::getSuppotrPoints(std::vector<QString>& names, std::vector<Points>& points,
                                    std::vector<Points>& normals) const {
    for (const ModelN* model : selectionms()) {
        names.push_back(model->objectName());
        model->getSupportPoint(points.emplace_back(), normals.emplace_back());
        const QVector3D center = model->globalSpaceBox().center();
        for (QVector3D& point : points.back()) point -= center;
    }
}

void DLPSupportOp::undo() {
    qDebug("DLPSupportOp::undo()");
    for (const ModelN* model : takeSelections()) model->supportData()->undo();
    requestPick();
}

void DLPSupportOp::redo() {
    qDebug("DLPSupportOp::redo()");
    for (const ModelN* model : takeSelections()) model->supportData()->redo();
    requestPick();
}

void DLPSupportOp::accept() {
    const std::vector<int> chosen = std::exchange(m_deleteFaceIds, {});
    if (!m_deleteModel || chosen.empty()) return;
    m_deleteModel->supportData()->removeSupportsFromFaceIDs(chosen, /*withPad=*/false);
    m_deleteModel->regeneratePad();
    batchModelSupport(m_deleteModel, m_undoStack);
    requestPick();
}

void DLPSupportOp::cancel() {
    const std::vector<int> chosen = std::exchange(m_deleteFaceIds, {});
    if (!m_deleteModel || chosen.empty()) return;
    m_deleteModel->supportData()->updateHoverStateOnRelativeEntities(chosen, kChunkNormal);
}

}  // namespace orbit_kernel
