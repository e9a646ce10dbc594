#pragma once

#include <QStringList>
#include <QVector3D>
#include <string>
#include <vector>

#include "host/jobs/job.h"
#include "host/mesh/tracer.h"
#include "host/mesh/tri_mesh.h"
#include "host/scene/model_n.h"

namespace supportbay {

/// One generation of supports for the models that are selected when it is made, automatic or from the points of the
/// last edit. Each model is written to the support cache folder and handed to the support API in turn; a stop is
/// honoured between models. On success each model that got a result starts loading it, and gives way to it only once
/// it has arrived. Make it on the main thread, right before it is queued.
class SupportJob : public viewkit_core::Job {
    Q_OBJECT

public:
    /// For the models selected now.
    explicit SupportJob(QObject* parent = nullptr);
    SupportJob(const QList<orbit_kernel::ModelN*>& selection, QObject* parent);

    void setJsonPath(const QString& path) { m_jsonPath = path; }
    void setIsAutoSupportFlag(bool automatic) { m_isAutoSupport = automatic; }
    bool JobIsRun() const { return m_isRunning; }

    QString name() override { return "DLPSupportPosJob"; }
    QString description() override { return "DLPSupportPosJob"; }
    void failed() override;
    void successed(viewkit_core::Progressor* progressor) override;
    void work(viewkit_core::Progressor* progressor) override;

signals:
    /// How many results will be loaded. Sent on the main thread before any of them arrives.
    void Success(int size);
    /// One result has taken its model's place in the scene.
    void resultLoaded(QString ResultJsonPath);
    /// One result could not be loaded; its model stays as it was.
    void resultFailed(QString ResultJsonPath);

private:
    /// A model of the run, as it was when the job was made.
    struct Entry {
        orbit_kernel::ModelNPtr model;   ///< what the result replaces
        orbit_kernel::ModelNPtr origin;  ///< the model without supports
        orbit_kernel::PlacedMesh placed;
        QString baseName;
        QVector3D position;  ///< where the result goes: the origin's x/y box centre, on the platform
    };

    bool runOne(const Entry& entry, viewkit_core::Progressor* progressor);

    bool m_isAutoSupport = false;
    QString m_resultStl;
    QString m_jsonPath;
    QStringList m_resultJsonPaths;
    QStringList m_resultStlPaths;
    QList<QVector3D> m_originPositions;
    bool m_isRunning = false;

    std::vector<Entry> m_entries;
    std::vector<int> m_resultEntries;  ///< which entry each result belongs to
    QStringList m_sparedFiles;         ///< files of results still in the scene, which an automatic run keeps
};

/// Runs one generation through the support API with the shapes of the resources folder. Blocks until it has ended.
bool apiGeneratedSupport(const std::string& stlPath, const std::string& settingsJsonPath,
                         const std::string& prevJsonPath, const std::string& resultJsonPath,
                         const std::string& resultStlPath, const std::string& resultSupportPath, float& progress,
                         bool& interrupt, bool autoFlag);

/// The support API's own self-test, run from the current folder (see `sp_api::Support_Api::exampleFunction`).
void apiTest();

/// The oldest entry point, kept for callers that link against it: it makes no supports, and answers null.
TriMeshPtr generate_support(TriMeshPtr mesh, hostcore::Tracer* tracer);

}  // namespace supportbay
