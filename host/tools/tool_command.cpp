#include "host/tools/tool_command.h"

#include <QMouseEvent>

#include "host/scene/model_selector.h"
#include "host/view/scene_input.h"

namespace orbit_kernel {

void ToolCommand::execute() {
    viewkit_3d::SceneOperateMode* installed = SceneInput::instance().mode();
    if (!installed || qobject_cast<ToolCommand*>(installed)) setOperationMode(this);
}

void ToolCommand::onAttach() {
    m_active = true;
    emit activeChanged();
}

void ToolCommand::onDettach() {
    m_active = false;
    emit activeChanged();
}

bool SurfaceTool::leftMouseButtonClick(QMouseEvent* event) {
    if (const auto hit = pickSurface(event->localPos())) surfaceClicked(*hit);
    return true;
}

SelectionTool::SelectionTool() {
    connect(&SpaceManager::instance(), &SpaceManager::sceneChanged, this, &SelectionTool::valuesChanged);
    connect(&ModelSelector::instance(), &ModelSelector::selectionChanged, this, &SelectionTool::valuesChanged);
}

void SelectionTool::reshapeSelection(const std::function<void(Placement&, const ModelN&)>& change) {
    SpaceManager::instance().edit([&] {
        for (ModelN* model : selectionms()) {
            Placement placement = model->placement();
            change(placement, *model);
            model->reshapeInPlace(placement);
        }
    });
}

Placement SelectionTool::shownPlacement() {
    const QList<ModelN*> selected = selectionms();
    return selected.isEmpty() ? Placement() : selected.first()->placement();
}

}  // namespace orbit_kernel
