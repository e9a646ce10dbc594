#include "host/scene/model_list.h"

#include <utility>

#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"

namespace orbit_kernel {
namespace {

enum Role { Name = Qt::UserRole, Selected, Opaque, Shown };

}  // namespace

ModelListModel::ModelListModel() {
    const auto refresh = [this] {
        if (!m_rows.empty()) emit dataChanged(index(0), index(rowCount() - 1));
    };
    connect(&SpaceManager::instance(), &SpaceManager::modelsChanged, this, &ModelListModel::followScene);
    connect(&SpaceManager::instance(), &SpaceManager::lookChanged, this, refresh);
    connect(&ModelSelector::instance(), &ModelSelector::selectionChanged, this, refresh);
}

int ModelListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ModelListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const ModelN& model = *m_rows[index.row()];
    switch (role) {
        case Name:
            return model.objectName();
        case Selected:
            return model.selected();
        case Opaque:
            return !model.isTransparent();
        case Shown:
            return model.isVisible();
        default:
            return {};
    }
}

QHash<int, QByteArray> ModelListModel::roleNames() const {
    return {{Name, "name"}, {Selected, "selected"}, {Opaque, "opaque"}, {Shown, "shown"}};
}

void ModelListModel::followScene() {
    beginResetModel();
    m_rows = keepAlive(modelns());
    endResetModel();
}

ModelListController::ModelListController() {
    connect(&SpaceManager::instance(), &SpaceManager::modelsChanged, this, &ModelListController::selectionChanged);
    connect(&ModelSelector::instance(), &ModelSelector::selectionChanged, this, &ModelListController::selectionChanged);
}

bool ModelListController::isSelectAll() const { return !modelns().isEmpty() && selectionms() == modelns(); }

void ModelListController::selectAll(bool all) { ModelSelector::instance().select(all ? modelns() : QList<ModelN*>()); }

void ModelListController::markOnly(int row) {
    m_marked = {row};
    m_anchor = row;
}

void ModelListController::toggleMark(int row) {
    const QList<ModelN*> models = modelns();
    m_marked.clear();
    for (int i = 0; i < models.size(); ++i) {
        if (models[i]->selected() != (i == row)) m_marked << i;
    }
}

void ModelListController::markRangeTo(int row) {
    m_marked.clear();
    for (int i = std::min(m_anchor, row); i <= std::max(m_anchor, row); ++i) m_marked << i;
}

void ModelListController::selects() {
    const QList<ModelN*> models = modelns();
    QList<ModelN*> marked;
    for (const int row : std::exchange(m_marked, {})) {
        if (ModelN* model = models.value(row)) marked << model;
    }
    ModelSelector::instance().select(marked);
}

void ModelListController::modelTransparent(int row, bool opaque) {
    if (ModelN* model = modelns().value(row)) model->setTransparent(!opaque);
}

void ModelListController::modelHide(int row, bool visible) {
    if (ModelN* model = modelns().value(row)) model->setVisible(visible);
}

}  // namespace orbit_kernel
