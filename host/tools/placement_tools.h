#pragma once

#include "host/tools/tool_command.h"

// The tools that place models. Each call acts on the selection and is one undo step; `axis` is 0, 1 or 2.
namespace orbit_kernel {

/// "Command.MovePanel".
class MoveTool : public SelectionTool {
    Q_OBJECT
    /// The middle of the selection's underside, in mm.
    Q_PROPERTY(QVector3D position READ position NOTIFY valuesChanged)

public:
    QVector3D position() const;
    Q_INVOKABLE void setPosition(int axis, float value);
    Q_INVOKABLE void center();
    Q_INVOKABLE void bottom();
};

/// Turns a clicked face down onto the platform.
class FlattenTool : public SurfaceTool {
    Q_OBJECT

public:
    QString hint() const override;

protected:
    void surfaceClicked(const SurfaceHit& hit) override;
};

/// "Command.RotatePanel".
class RotateTool : public SelectionTool {
    Q_OBJECT
    Q_PROPERTY(QVector3D angles READ angles NOTIFY valuesChanged)

public:
    QVector3D angles() const { return shownPlacement().angles; }
    Q_INVOKABLE void setAngle(int axis, float degrees);
    /// About the scene's axis, however the model is turned already.
    Q_INVOKABLE void turn(int axis, float degrees);
    Q_INVOKABLE void reset();
    Q_INVOKABLE void startFlattenByFace() { m_flatten.execute(); }

private:
    FlattenTool m_flatten;
};

/// "Command.ScalePanel". Sizes and factors are along a model's own axes.
class ScaleTool : public SelectionTool {
    Q_OBJECT
    Q_PROPERTY(QVector3D size READ size NOTIFY valuesChanged)
    Q_PROPERTY(QVector3D percent READ percent NOTIFY valuesChanged)
    Q_PROPERTY(bool uniform MEMBER m_uniform NOTIFY valuesChanged)

public:
    QVector3D size() const;
    QVector3D percent() const;
    Q_INVOKABLE void setSize(int axis, float mm);
    Q_INVOKABLE void setPercent(int axis, float percent);
    /// As large as the build volume allows.
    Q_INVOKABLE void fit();
    Q_INVOKABLE void reset();

private:
    void rescale(Placement& placement, int axis, float factor) const;

    bool m_uniform = true;
};

/// "Command.MirrorPanel". Its axis buttons appear in the view while it is active.
class MirrorTool : public SelectionTool {
    Q_OBJECT

public:
    Q_INVOKABLE void mirror(int axis);
};

/// "Command.ClonePanel".
class CloneTool : public ToolCommand {
    Q_OBJECT

public:
    /// Adds `count` copies of each selected model.
    Q_INVOKABLE void clone(int count);
};

}  // namespace orbit_kernel
