#include "plugins/support/workflow/hidden_models.h"

#include <utility>

#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"

using orbit_kernel::ModelN;

namespace supportbay {

void HiddenModels::hideUnselected() {
    models.clear();
    if (orbit_kernel::selectionms().isEmpty()) return;
    for (ModelN* model : orbit_kernel::hideVisibleUnselect()) models << model;
}

void HiddenModels::showAgain() {
    QList<ModelN*> hidden;
    for (ModelN* model : std::exchange(models, {})) {
        if (model) hidden << model;
    }
    if (!hidden.isEmpty()) orbit_kernel::setModelsVisible(hidden, true);
}

}  // namespace supportbay
