#pragma once

#include <QVariantList>

#include "host/tools/tool_command.h"

namespace orbit_kernel {

/// "Command.DistancePanel": measures between two clicked points; a third click begins anew. The points are
/// forgotten when the scene changes or the tool is left.
class DistanceTool : public SurfaceTool {
    Q_OBJECT
    /// Where the points are in the view: none, one or two.
    Q_PROPERTY(QVariantList marks READ marks NOTIFY marksChanged)
    /// From the first point to the second, in mm; zero until there are two.
    Q_PROPERTY(QVector3D span READ span NOTIFY marksChanged)

public:
    DistanceTool();

    QVariantList marks() const;
    QVector3D span() const { return m_points.size() == 2 ? m_points[1] - m_points[0] : QVector3D(); }
    QString hint() const override;
    void onDettach() override;

signals:
    void marksChanged();

protected:
    void surfaceClicked(const SurfaceHit& hit) override;

private:
    void clear();

    std::vector<QVector3D> m_points;
};

}  // namespace orbit_kernel
