#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector3D>
#include <memory>

#include <vector>
#include "plugins/support/workflow/hidden_models.h"

namespace orbit_kernel {
class CommonSetting;
class DLPSupportOp;
class ModelN;
struct SliceDataPtr;
}  // namespace orbit_kernel

namespace supportbay {

class SupportJob;
class SupportPara;

/// What the support panel drives: entering and leaving the support mode, its sub-modes, automatic generation, and
/// the round trip from generated supports to editable ones and back. It owns the support mode, and registers the
/// panel's parameters as "Command.SupportPara". For the main thread only.
class SupportWorkFlow : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool supportParam READ supportParam NOTIFY supportParamChanged)
    Q_PROPERTY(bool haveSupport READ haveSupport CONSTANT)

public:
    explicit SupportWorkFlow(QObject* parent = nullptr);
    ~SupportWorkFlow() override;
    SupportWorkFlow(const SupportWorkFlow&) = delete;
    SupportWorkFlow& operator=(const SupportWorkFlow&) = delete;

    bool supportParam() const { return true; }
    bool haveSupport() const;

    Q_INVOKABLE void startProcessSupport();
    Q_INVOKABLE void endProcessSupport();
    Q_INVOKABLE void supportGanerate();
    Q_INVOKABLE void redoModelVisible();
    Q_INVOKABLE void resetSupportModelState();
    Q_INVOKABLE void addSupport();
    /// Writes the edited points back and generates the supports from them. False when nothing was started.
    Q_INVOKABLE bool editComplete() { return completeEdits(/*leaving=*/false) == Completion::Started; }
    Q_INVOKABLE void editSupport();
    Q_INVOKABLE void deleteSupport();
    Q_INVOKABLE void deleteAllSupport();
    Q_INVOKABLE void setIsOnePiecePrintType(bool b_isOnePiecePrintType) {
        m_isOnePiecePrintType = b_isOnePiecePrintType;
    }

    /// Generation from the points of the last edit, for `models`.
    void manualSupportGanerate(const QList<orbit_kernel::ModelN*>& models);
    /// The selected results become editable supports of the mode. A result whose points cannot be read stays.
    void changeEditModel();

    /// A generation run is queued, running or loading its results.
    bool isGenerating() const { return m_runActive; }

    orbit_kernel::DLPSupportOp* m_op = nullptr;
    orbit_kernel::DLPSupportOp* m_nextOp = nullptr;
    HiddenModels m_hiddenModels;
    std::unique_ptr<SupportPara> m_supportPara;
    orbit_kernel::CommonSetting* m_setting = nullptr;
    orbit_kernel::CommonSetting* m_settingCopy = nullptr;
    bool m_isOnePiecePrintType = false;
    int m_expectedResults = 0;
    QStringList m_resultJsonPaths;
    bool m_supportsEditable = true;
    orbit_kernel::SliceDataPtr* m_sliceData = nullptr;

signals:
    void setSuccess();
    void onParamChanged(QString key);
    void supportParamChanged();

public slots:
    void AutoSuccess(const QString& ResultJsonPath);
    void getSuccess2(int size);
    void getSuccess(const QString& ResultJsonPath);
    /// A result that could not be loaded still ends its share of the run.
    void getFailure(const QString& ResultJsonPath);
    void getslot();
    void slotCurSupportDataChanged(orbit_kernel::CommonSetting* support);
    void getslicerdata(orbit_kernel::SliceDataPtr* data) { m_sliceData = data; }

private:
    enum class Completion { Started, NothingToRun, NotSaved };
    /// Edited supports whose points could not be saved when support mode was left, relative to the model's box.
    struct UnsavedEdits {
        QPointer<orbit_kernel::ModelN> model;
        std::vector<QVector3D> points, normals;
    };

    bool inSupportMode() const { return m_setting != nullptr; }
    /// Tells the user when the points of a model cannot be saved, and then clears and starts nothing.
    Completion completeEdits(bool leaving);
    /// Keeps the editable supports of the selection, which leaving would clear, for the next entry.
    void keepUnsavedEdits();
    /// Gives the selected models the supports that `keepUnsavedEdits` kept.
    void restoreUnsavedEdits();
    void startRun(const QList<orbit_kernel::ModelN*>& models, bool automatic);
    void resultArrived();
    /// Replaces the support mode by a fresh one that keeps its parameters; `keepSubMode` keeps its sub-mode too.
    void installFreshMode(bool keepSubMode);
    void pushRaftType();
    void setSubMode(int mode);
    /// Gives the selected models their origins back and forgets the point files of the results that go.
    void removeSelectedResults();

    std::shared_ptr<SupportJob> m_job;
    bool m_runActive = false;
    bool m_runFailed = false;
    bool m_stepOpen = false;  ///< between `startProcessSupport` and `endProcessSupport`
    std::vector<UnsavedEdits> m_unsavedEdits;
};

}  // namespace supportbay
