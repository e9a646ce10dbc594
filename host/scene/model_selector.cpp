#include "host/scene/model_selector.h"

#include <utility>

#include "host/scene/space_manager.h"

namespace orbit_kernel {

ModelSelector::ModelSelector() {
    connect(&SpaceManager::instance(), &SpaceManager::modelsChanged, this, [this] { select(selectionms()); });
}

int ModelSelector::selectedCount() const { return static_cast<int>(m_selected.size()); }

void ModelSelector::select(const QList<ModelN*>& models) {
    const std::vector<ModelNPtr> previous = std::exchange(m_selected, keepAlive(models));
    QList<ModelN*> changed;
    for (const ModelNPtr& model : previous) {
        if (!models.contains(model.get())) changed << model.get();
    }
    for (ModelN* model : models) {
        if (!model->selected()) changed << model;
    }
    if (changed.isEmpty()) return;

    for (ModelN* model : changed) model->setSelected(models.contains(model));
    for (viewkit_3d::SelectorTracer* tracer : QList(m_tracers)) {
        for (ModelN* model : changed) tracer->selectChanged(model);
        tracer->onSelectionsChanged();
    }
    emit selectionChanged();
}

void ModelSelector::toggle(ModelN* model) {
    QList<ModelN*> models = selectionms();
    if (!models.removeOne(model)) models << model;
    select(models);
}

void ModelSelector::selectAllModels() { select(modelns()); }

void ModelSelector::selectNone() { select({}); }

void ModelSelector::addTracer(viewkit_3d::SelectorTracer* tracer) {
    if (!m_tracers.contains(tracer)) m_tracers << tracer;
}

void ModelSelector::removeTracer(viewkit_3d::SelectorTracer* tracer) { m_tracers.removeOne(tracer); }

QList<ModelN*> selectionms() {
    QList<ModelN*> selected;
    for (ModelN* model : modelns()) {
        if (model->selected()) selected << model;
    }
    return selected;
}

void selectAll() { ModelSelector::instance().selectAllModels(); }

void addSelectTracer(viewkit_3d::SelectorTracer* tracer) { ModelSelector::instance().addTracer(tracer); }

void removeSelectorTracer(viewkit_3d::SelectorTracer* tracer) { ModelSelector::instance().removeTracer(tracer); }

}  // namespace orbit_kernel
