#pragma once

#include <functional>

#include "host/view/picking.h"
#include "host/view/scene_operate_mode.h"

namespace orbit_kernel {

/// The object behind a button of the tool bars. A tool is an operation mode, and by default one that wants no events.
class ToolCommand : public viewkit_3d::SceneOperateMode {
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    /// Makes this the active tool. It never displaces a mode that is no tool, such as the support mode.
    Q_INVOKABLE virtual void execute();

    bool active() const { return m_active; }
    void onAttach() override;
    void onDettach() override;

signals:
    void activeChanged();

private:
    bool m_active = false;
};

/// A tool that is used by clicking on a model's surface. The left button neither selects nor drags meanwhile.
class SurfaceTool : public ToolCommand {
public:
    bool leftMouseButtonPress(QMouseEvent*) override { return true; }
    bool leftMouseButtonClick(QMouseEvent* event) override;

protected:
    virtual void surfaceClicked(const SurfaceHit& hit) = 0;
};

/// A tool whose panel shows values of the selected models.
class SelectionTool : public ToolCommand {
    Q_OBJECT

public:
    SelectionTool();

signals:
    /// The selection, or the geometry of any model.
    void valuesChanged();

protected:
    /// Gives each selected model the rotation and scale that `change` leaves, where it stands, in one undo step.
    static void reshapeSelection(const std::function<void(Placement&, const ModelN&)>& change);

    /// Of the first selected model, or the neutral one.
    static Placement shownPlacement();
};

}  // namespace orbit_kernel
