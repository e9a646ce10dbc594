#pragma once

#include <QMap>
#include <QPoint>
#include <vector>

#include "host/scene/model_n.h"
#include "host/supports/sla_support_params.h"
#include "host/view/scene_operate_mode.h"
#include "plugins/support/parameters/sla_param_keys.h"

class QUndoStack;
namespace viewkit_3d {
class FinePhongEntity;
}

namespace supportbay {

class DLPSupportHandler;

/// What the left button does in support mode.
enum class DLPOperationMode { None = 0, Edit = 1, Add = 2, Delete = 3 };

}  // namespace supportbay

namespace orbit_kernel {

class SupportIndicatorEntity;

/// The cosine of 90 minus `degrees`.
float complementaryAngleCos(float degrees);

/// The scene's operation mode during the support step: it adds, drags and deletes editable supports, and records each
/// change on an undo stack of its own. Detaching clears the supports and all lifts. For the main thread only.
class DLPSupportOp : public viewkit_3d::SceneOperateMode,
                     public viewkit_3d::SelectorTracer,
                     public supportbay::ParamSetterCallback {
public:
    using Points = std::vector<QVector3D>;

    explicit DLPSupportOp(QObject* parent = nullptr);
    ~DLPSupportOp() override;
    DLPSupportOp(const DLPSupportOp&) = delete;
    DLPSupportOp& operator=(const DLPSupportOp&) = delete;

    // Attaching, the sub-mode and lifting: dlp_support_op.cpp

    void onAttach() override;
    void onDettach() override;
    void EditComplete() { onDettach(); }
    QString hint() const override;

    void setDLPOperationMode(supportbay::DLPOperationMode mode);
    supportbay::DLPOperationMode dlpOperationMode() const { return m_dlpOperationMode; }
    QUndoStack* undoStack() const { return m_undoStack; }
    int pointGenType() const { return m_pointGenType; }
    int supportShapeType() const { return m_supportShapeType; }
    void cameraViewBottom(bool below) { m_cameraViewBottom = below; }

    /// Those of the models taken at attach that are still selected.
    QList<ModelN*> takeSelections() const;
    /// Takes the selected models again, as is needed after support models have given way to their origins.
    void retakeModels();

    void onSelectionsChanged() override;
    void selectChanged(viewkit_3d::Pickable*) override {}
    void onAngleChanged(float) override;
    void onZLiftChanged() override;
    void onPadChanged(bool on) override;

    void liftModelZ(float z);
    /// Lifts the selection to the configured height from the platform.
    void updateLowerZ();
    bool checkElevation() const;

    // Parameters as texts, under the keys of `setSLAParam`

    void setParam(const QString& key, const QString& value);
    void setParams(const QMap<QString, QString>& params);
    QString getParam(const QString& key);
    QMap<QString, QString> getParams();
    void updateParam(const slaWrapper::SLA_Support_Params& params);
    void onParamChangedFuntion(const QString& key);

    // Whole sets of supports: support_sets.cpp

    void clearAllSupports();
    bool haveSupport() const;

    /// One undo step on the selected model whose `cacheBaseName` is `name`. Points are relative to the centre of the
    /// model's box, and the model must stand at the configured height.
    void AddSupportHeads(const QString& name, const Points& points, const Points& normals);
    /// Appends an entry for each of `selectionms()`, with points as `AddSupportHeads` takes them.
    void getSuppotrPoints(std::vector<QString>& names, std::vector<Points>& points, std::vector<Points>& normals) const;

    /// Steps through each selected model's own history, past the undo stack.
    void undo();
    void redo();

    bool isDeleting() const override { return m_dlpOperationMode == supportbay::DLPOperationMode::Delete; }
    bool hasDeletedSupportChoose() const override { return !m_deleteFaceIds.empty(); }
    void accept() override;
    void cancel() override;

    // Pointer and keys: pointer_events.cpp

    bool leftMouseButtonPress(QMouseEvent* event) override;
    void leftMouseButtonMove(QMouseEvent* event) override;
    void leftMouseButtonRelease(QMouseEvent* event) override;
    bool hoverMove(QHoverEvent* event) override;
    bool keyPress(QKeyEvent* event) override;
    bool midMouseButtonPress(QMouseEvent* event) override;
    void midMouseButtonMove(QMouseEvent* event) override;
    void midMouseButtonRelease(QMouseEvent* event) override;

    bool hoverOnAdd(QHoverEvent* event);
    bool hoverOnRemove(QHoverEvent* event);

    /// A miss answers null and leaves the results as they are.
    ModelN* testPick(const QPoint& point, QVector3D& position, QVector3D& normal, bool = false) const;
    ModelN* testPickSupport(const QPoint& point, int* faceId) const;
    bool testManualSupport(const QVector3D& normal) const;

    // The rectangle from the last press to `corner`: rectangle_choice.cpp

    /// Chooses the supports that show in it for deletion; none when they belong to several models.
    void rectSelectSupports(const QPoint& corner);
    /// Restricts `autoGenerateSupport` to the faces of the first selected model that show in it.
    void rectSelectFaceids(const QPoint& corner);

    // Supports that the host generates

    /// Has the selected models without supports prepared in the background. Does nothing while a job runs.
    void executeGeneratePosJobs();
    /// Replaces the selection's editable supports in the background, without an undo step. `type` is an
    /// `slaWrapper::PointGenType`. Does nothing while a job runs.
    void autoGenerateSupport(int type);
    /// Adds supports to each selected model from "result_N.json" in the support cache folder.
    void autoVexaGenerateSupport();

private:
    static constexpr QPoint kNoPosition{-100000, -100000};

    /// `m_selectedModels` without those that have died.
    QList<ModelN*> takenModels() const;
    void spreadFaceBases();
    void showOverhangs(ModelN& model) const;
    /// `m_SLAParams` with the model's own lift.
    slaWrapper::SLA_Support_Params paramsFor(const ModelN& model) const;
    /// Makes the supports that were added to `model` an undo step.
    void recordAdded(ModelN& model);

    ModelN* grabAt(const QPoint& point);
    ModelN* addAt(const QPoint& point);
    ModelN* deleteAt(const QPoint& point);
    void setHoveredSupport(ModelN* model, int faceId);
    void showRubberBand(const QPoint& corner) const;

    // Made on demand, because the scene deletes them with the node that they hang under.
    SupportIndicatorEntity* indicator();
    viewkit_3d::FinePhongEntity* faceHighlight();

    QUndoStack* m_undoStack;
    slaWrapper::SLA_Support_Params m_SLAParams;
    QPointer<SupportIndicatorEntity> m_indicator;
    supportbay::DLPSupportHandler* m_supportHandler;
    supportbay::DLPOperationMode m_dlpOperationMode = supportbay::DLPOperationMode::None;
    QList<QPointer<ModelN>> m_selectedModels;
    QPoint m_lastPos;
    QPoint m_pressPos;
    std::vector<int> m_deleteFaceIds;
    QList<int> m_filterFaceIds;
    int m_pointGenType = 0;
    int m_supportShapeType = 0;
    bool m_cameraViewBottom = false;
    int m_hoverFaceId = 0;  ///< 0 for none
    float m_referenceElevation = 0;
    bool m_zLiftChanged = false;
    QPointer<ModelN> m_hoverModel;
    QPointer<ModelN> m_deleteModel;
    QPointer<viewkit_3d::FinePhongEntity> m_faceHighlight;
    bool m_attached = false;
};

}  // namespace orbit_kernel
