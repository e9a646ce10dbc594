#pragma once

#include "host/tools/tool_command.h"

namespace orbit_kernel {

/// "Command.LayoutPanel": packs the models' footprints onto the platform.
class LayoutTool : public ToolCommand {
    Q_OBJECT
    /// Between neighbours, in mm.
    Q_PROPERTY(qreal spacing MEMBER m_spacing NOTIFY settingsChanged)
    /// Kept free along the platform's edges, in mm.
    Q_PROPERTY(qreal margin MEMBER m_margin NOTIFY settingsChanged)

public:
    /// Lays out all models, in a job and as one undo step. With `mode` 0 a model is turned by a right angle when
    /// that makes room; with 1 never. Models that find no room are put behind the platform, with a message.
    Q_INVOKABLE void autoLayout(int mode);

signals:
    void settingsChanged();

private:
    qreal m_spacing = 3;
    qreal m_margin = 2;
};

}  // namespace orbit_kernel
