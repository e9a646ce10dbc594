#pragma once

#include "host/kernel/service.h"
#include "host/scene/model_n.h"

namespace orbit_kernel {

/// "ModelSelector": which models are selected. A model that leaves the scene leaves the selection.
class ModelSelector : public QObject, public zvkernel::Service<ModelSelector> {
    Q_OBJECT
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)

public:
    ModelSelector();

    int selectedCount() const;

    /// Makes `models` the whole selection.
    void select(const QList<ModelN*>& models);
    void toggle(ModelN* model);
    Q_INVOKABLE void selectAllModels();
    Q_INVOKABLE void selectNone();

    void addTracer(viewkit_3d::SelectorTracer* tracer);
    void removeTracer(viewkit_3d::SelectorTracer* tracer);

signals:
    void selectionChanged();

private:
    std::vector<ModelNPtr> m_selected;
    QList<viewkit_3d::SelectorTracer*> m_tracers;
};

/// The selected models, in the order of the scene.
QList<ModelN*> selectionms();
void selectAll();

/// The tracer must be removed before it dies.
void addSelectTracer(viewkit_3d::SelectorTracer* tracer);
void removeSelectorTracer(viewkit_3d::SelectorTracer* tracer);

}  // namespace orbit_kernel
