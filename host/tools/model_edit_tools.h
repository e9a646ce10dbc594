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

/// "Command.HoneycombPanel": hollows the selected models into hexagonal or square columns, in a job and as one undo
/// step.
class HoneycombTool : public ToolCommand {
    Q_OBJECT
    /// mm, 1.2 to 3
    Q_PROPERTY(qreal wallThickness MEMBER m_wallThickness NOTIFY settingsChanged)
    /// Square columns instead of hexagons.
    Q_PROPERTY(bool square MEMBER m_square NOTIFY settingsChanged)
    /// mm, from corner to corner
    Q_PROPERTY(qreal columnSize MEMBER m_columnSize NOTIFY settingsChanged)
    /// mm, the wall between two columns
    Q_PROPERTY(qreal columnGap MEMBER m_columnGap NOTIFY settingsChanged)
    /// 0.01 to 0.3; finer is slower
    Q_PROPERTY(qreal precision MEMBER m_precision NOTIFY settingsChanged)
    /// The columns reach the top of each model; else they end at `columnHeight`, and the rest stays solid.
    Q_PROPERTY(bool columnsToTop MEMBER m_columnsToTop NOTIFY settingsChanged)
    /// mm above the lowest point of each model
    Q_PROPERTY(qreal columnHeight MEMBER m_columnHeight NOTIFY settingsChanged)
    /// Without them each closed column traps its resin.
    Q_PROPERTY(bool sideHoles MEMBER m_sideHoles NOTIFY settingsChanged)
    /// mm, the distance between side holes; a hole is a sixth of it across.
    Q_PROPERTY(qreal sideHoleSize MEMBER m_sideHoleSize NOTIFY settingsChanged)
    /// mm, of each side hole
    Q_PROPERTY(qreal sideHoleDiameter READ sideHoleDiameter NOTIFY settingsChanged)
    Q_PROPERTY(bool openBottom MEMBER m_openBottom NOTIFY settingsChanged)

public:
    Q_INVOKABLE void hollow();
    qreal sideHoleDiameter() const { return m_sideHoleSize / kHoleSpacingPerDiameter; }

signals:
    void settingsChanged();

private:
    static constexpr qreal kHoleSpacingPerDiameter = 6;  // as the cells draw their side holes

    qreal m_wallThickness = 2;
    bool m_square = false;
    qreal m_columnSize = 8;
    qreal m_columnGap = 1.2;
    qreal m_precision = 0.3;
    bool m_columnsToTop = true;
    qreal m_columnHeight = 15;
    bool m_sideHoles = true;
    qreal m_sideHoleSize = 6;
    bool m_openBottom = false;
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

/// "Command.LetterPanel": a click on a model writes the text there, raised from the surface or sunk into it, in a job
/// and as one undo step.
class LetterTool : public SurfaceTool {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY settingsChanged)
    /// mm, the height of a capital letter
    Q_PROPERTY(qreal size MEMBER m_size NOTIFY settingsChanged)
    /// mm
    Q_PROPERTY(qreal depth MEMBER m_depth NOTIFY settingsChanged)
    Q_PROPERTY(bool raised MEMBER m_raised NOTIFY settingsChanged)

signals:
    void settingsChanged();

protected:
    void surfaceClicked(const SurfaceHit& hit) override;

private:
    QString m_text = "Vesta";
    qreal m_size = 5;
    qreal m_depth = 1;
    bool m_raised = true;
};

/// "Command.SplitPanel": cuts the selected model across one axis into two closed models, in a job and as one undo
/// step.
class SplitTool : public ToolCommand {
    Q_OBJECT
    /// 0 x, 1 y, 2 z. A new axis moves the plane to the middle of the selection along it.
    Q_PROPERTY(int axis READ axis WRITE setAxis NOTIFY settingsChanged)
    /// mm, in the scene
    Q_PROPERTY(qreal position MEMBER m_position NOTIFY settingsChanged)

public:
    void execute() override;
    Q_INVOKABLE void split();

    int axis() const { return m_axis; }
    void setAxis(int axis);

signals:
    void settingsChanged();

private:
    void centreOnSelection();

    int m_axis = 2;
    qreal m_position = 0;
};

/// "Command.pedestalCmd", the receiver of "PedestalDialog": closes the open bottom of the selected model with a base.
class BaseCommand : public QObject {
    Q_OBJECT

public:
    /// `location` is the dialog's "Hole Location" index.
    Q_INVOKABLE void generateBase(qreal height, int location);

signals:
    void closeDialog();
};

/// "Command.Repair", the receiver of "RepairDlg": counts the faults of the selected models, and on accepting turns
/// their faces to agree and closes their holes.
class RepairCommand : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void execute();
    Q_INVOKABLE int getFacesizeAll() const { return m_counts.faces; }
    Q_INVOKABLE int getErrorNormalsAll() const { return m_counts.reversedFaces; }
    Q_INVOKABLE int getErrorEdgesAll() const { return m_counts.badEdges; }
    Q_INVOKABLE int getVerticessizeAll() const { return m_counts.vertices; }
    Q_INVOKABLE int getshellsAll() const { return m_counts.shells; }
    Q_INVOKABLE int getholesAll() const { return m_counts.holes; }
    Q_INVOKABLE int getIntersectsAll() const { return m_counts.intersectingFaces; }
    Q_INVOKABLE void repairAccept();
    Q_INVOKABLE void cancel();

private:
    struct Counts {
        int faces = 0;
        int reversedFaces = 0;
        int badEdges = 0;
        int vertices = 0;
        int shells = 0;
        int holes = 0;
        int intersectingFaces = 0;
    };
    Counts m_counts;
    std::vector<ModelNPtr> m_models;  // those counted, until the dialog closes
};

}  // namespace orbit_kernel
