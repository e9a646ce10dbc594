#pragma once

#include <functional>

#include "host/kernel/service.h"
#include "host/scene/model_n.h"

class QUndoStack;

namespace orbit_kernel {

/// What the scene needs to know of the current printer and profile.
struct PrintSetup {
    QString printerName;
    QVector3D platformSize{218.88f, 122.88f, 250};  ///< mm
    float layerHeight = 0.05f;                      ///< mm

    bool operator==(const PrintSetup&) const = default;
};

/// All that an undo step brings back: which models there are, in which order, with their shapes and places.
struct SceneState {
    struct Entry {
        ModelNPtr model;
        zvkernel::ModelNDataPtr data;
        Placement placement;

        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;

    bool operator==(const SceneState&) const = default;
};

/// "SpaceManager": the platform, the models on it and their history.
class SpaceManager : public QObject, public zvkernel::Service<SpaceManager> {
    Q_OBJECT
    Q_PROPERTY(int modelNumber READ modelNumber NOTIFY modelNumberChanged)
    Q_PROPERTY(int inModelNumber READ inModelNumber NOTIFY sceneChanged)

public:
    SpaceManager();
    ~SpaceManager() override;
    SpaceManager(const SpaceManager&) = delete;
    SpaceManager& operator=(const SpaceManager&) = delete;

    const PrintSetup& printSetup() const { return m_setup; }
    void setPrintSetup(const PrintSetup& setup);

    /// The build volume: centred on x = y = 0 and standing on z = 0.
    hostmesh::Box platformBox() const;
    bool isInside(const hostmesh::Box& box) const;
    bool isInside(const ModelN& model) const { return isInside(model.globalSpaceBox()); }

    QList<ModelN*> models() const;
    int modelNumber() const { return static_cast<int>(m_models.size()); }
    /// How many models lie wholly inside the build volume.
    int inModelNumber() const;

    /// `wanted`, or else with the first number in brackets that no model has yet.
    QString uniqueName(const QString& wanted) const;

    /// Runs `change` as one undo step; none is recorded when nothing changed. Signals come once, afterwards.
    /// An edit inside another is part of the outer one.
    void edit(const std::function<void()>& change);

    /// Like `edit`, but records nothing: for the steps of a drag, which `record` then closes.
    void editUnrecorded(const std::function<void()>& change);
    SceneState state() const;
    void record(const SceneState& before);
    void restore(const SceneState& state);

    /// For use inside an edit. At the end of the list, or at `place` when it lies within it.
    void addModel(ModelNPtr model, std::ptrdiff_t place = -1);
    void removeModel(ModelN* model);

    /// Removes all models and forgets the history.
    void reset();
    QUndoStack* undoStack() const { return m_undoStack; }

    Q_INVOKABLE void deleteSelections();
    Q_INVOKABLE void deleteAll();
    Q_INVOKABLE void hideSelects();
    Q_INVOKABLE void hideUnselects();
    Q_INVOKABLE void showAll();

signals:
    /// Models came or went. Those that went are alive until the signal returns.
    void modelsChanged();
    void modelNumberChanged();
    /// Anything that changes the print: the models, their geometry, or the setup.
    void sceneChanged();
    /// A model's visibility or transparency.
    void lookChanged();
    void printSetupChanged();

private:
    void noteGeometryChange();

    PrintSetup m_setup;
    std::vector<ModelNPtr> m_models;
    QUndoStack* m_undoStack;
    bool m_editing = false;
};

QList<ModelN*> modelns();

/// Removes and adds models in one edit, and selects the added ones. The scene takes over a model that was made
/// with `new` and has no parent.
void batchModels(const QList<ModelN*>& removed, const QList<ModelN*>& added, bool reversible);

void setModelVisible(ModelN* model, bool visible);
void setModelsVisible(const QList<ModelN*>& models, bool visible);

/// Returns the models that it hid.
QList<ModelN*> hideVisibleUnselect();

}  // namespace orbit_kernel
