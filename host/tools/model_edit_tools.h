#pragma once

#include "host/tools/tool_command.h"

namespace orbit_kernel {

/// "Command.HollowPanel": turns the selected models into shells, in a job and as one undo step. A model that cannot
/// be hollowed stays as it was, and the user is told why.
class HollowTool : public ToolCommand {
    Q_OBJECT
    /// mm, 1.2 to 3
    Q_PROPERTY(qreal wallThickness MEMBER m_wallThickness NOTIFY settingsChanged)
    /// 0.01 to 0.3; finer is slower
    Q_PROPERTY(qreal precision MEMBER m_precision NOTIFY settingsChanged)
    /// Leaves the cavity open at the platform, for a flat base; not together with cross infill.
    Q_PROPERTY(bool openBottom MEMBER m_openBottom NOTIFY settingsChanged)
    /// 0 none, 1 cross pillars
    Q_PROPERTY(int infill MEMBER m_infill NOTIFY settingsChanged)
    /// Of cross infill, 20 to 30.
    Q_PROPERTY(qreal density MEMBER m_density NOTIFY settingsChanged)

public:
    Q_INVOKABLE void hollow();
    /// Removes the cavities of hollow models.
    Q_INVOKABLE void fillSolid();

signals:
    void settingsChanged();

private:
    void run(bool fill);

    qreal m_wallThickness = 2;
    qreal m_precision = 0.3;
    bool m_openBottom = false;
    int m_infill = 0;
    qreal m_density = 25;
};

/// "Command.DrillPanel": a click on a model drills a round hole into it along the surface normal, in a job and as one
/// undo step.
class DrillTool : public SurfaceTool {
    Q_OBJECT
    /// mm
    Q_PROPERTY(qreal diameter MEMBER m_diameter NOTIFY settingsChanged)
    /// mm, from the surface inward
    Q_PROPERTY(qreal depth MEMBER m_depth NOTIFY settingsChanged)

signals:
    void settingsChanged();

protected:
    void surfaceClicked(const SurfaceHit& hit) override;

private:
    qreal m_diameter = 3;
    qreal m_depth = 6;
};

}  // namespace orbit_kernel
