#include "host/ui/tool_tips.h"

namespace orbit_kernel {

QString ToolTips::tipText(const QString& tool) const {
    if (tool == "move") return tr("Drag a model, or type its position.");
    if (tool == "layout") return tr("Arrange all models on the platform.");
    if (tool == "hole") return tr("Drill a hole through which resin can drain.");
    if (tool == "hollow") return tr("Save resin by leaving only a wall.");
    if (tool == "split") return tr("Cut a model in two.");
    if (tool == "lettering") return tr("Raise or sink a text on the surface.");
    if (tool == "ranging") return tr("Measure the distance between two points.");
    if (tool == "lay-flat") return tr("Turn a face of your choice down onto the platform.");
    if (tool == "honeycomb") return tr("Fill a model with hollow columns.");
    return {};
}

}  // namespace orbit_kernel
