#pragma once

#include <QVector3D>
#include <memory>

#include "host/jobs/job.h"
#include "host/scene/model_n.h"

namespace supportbay {

using TriMeshPtr = std::shared_ptr<hostmesh::TriMesh>;

/// A binary STL file with merged corners. Null, with the reason in `error` and on the log, when the file cannot be
/// read, is shorter than its header or its size disagrees with its facet count; a count below 1 gives an empty mesh.
/// Safe on any thread; `tracer` is not asked.
TriMeshPtr loadMeshFromName(const QString& fileName, hostcore::Tracer* tracer, QString* error = nullptr);

/// Reads a result STL file. A mesh without faces counts as a failure.
class SupportLoadJob : public viewkit_core::Job {
    Q_OBJECT

public:
    explicit SupportLoadJob(QObject* parent = nullptr) : Job(parent) {}
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    QString name() override { return "SupportLoadJob name"; }
    QString description() override { return "SupportLoadJob description"; }
    void failed() override;
    void successed(viewkit_core::Progressor* progressor) override;
    void work(viewkit_core::Progressor* progressor) override;

signals:
    void resultMesh(TriMeshPtr mesh);
    void loadFailed();

private:
    QString m_fileName;
    TriMeshPtr m_mesh;
};

/// Turns a result mesh into a support model that takes the place of the model it was made for.
class SupportModelFromMeshJob : public viewkit_core::Job {
    Q_OBJECT

public:
    explicit SupportModelFromMeshJob(QObject* parent = nullptr) : Job(parent) {}

    void setInput(zvkernel::ModelCreateInput input) { m_input = std::move(input); }
    void setParam(const zvkernel::ModelNDataCreateParam& param) { m_param = param; }
    void setLocalPosition(const QVector3D& position) { m_localPosition = position; }
    void setResultJsonPath(const QString& path) { m_resultJsonPath = path; }
    /// The model that gives way; without one the job adds nothing.
    void setReplacedModel(const orbit_kernel::ModelNPtr& model) { m_replaced = model; }

    QString name() override { return "SupportModelFromMeshJob name"; }
    QString description() override { return "SupportModelFromMeshJob description"; }
    void failed() override;
    void successed(viewkit_core::Progressor* progressor) override;
    void work(viewkit_core::Progressor* progressor) override;

    /// Ends the chain of a result that cannot be loaded.
    void giveUp() { emit failure(m_resultJsonPath); }

signals:
    /// The support model is in the scene.
    void success(QString ResultJsonPath);
    /// The result could not be loaded; the model it was made for stays as it was.
    void failure(QString ResultJsonPath);

private:
    zvkernel::ModelCreateInput m_input;
    zvkernel::ModelNDataPtr m_modelData;
    zvkernel::ModelNDataCreateParam m_param;
    QVector3D m_localPosition;
    QString m_resultJsonPath;
    orbit_kernel::ModelNPtr m_replaced;
};

/// Loads one result file as a support model named `name`, in two jobs. It deletes itself when the chain has ended,
/// either way. For the main thread only.
class SupportLoad : public QObject {
    Q_OBJECT

public:
    SupportLoad(const QString& name, QObject* parent = nullptr);

    /// The model the result was made from, and the one it replaces (the same, or the support model of a rerun).
    void setOriginModel(const orbit_kernel::ModelNPtr& origin, const orbit_kernel::ModelNPtr& replaced);
    void setOriginPosition(const QVector3D& position) { m_originPosition = position; }
    void setResultJsonPath(const QString& path);

    /// What the workflow listens to.
    SupportModelFromMeshJob* modelJob() const { return m_modelJob.get(); }

    void load(const QString& fileName);

private:
    void takeMesh(const TriMeshPtr& mesh);

    std::shared_ptr<SupportModelFromMeshJob> m_modelJob;
    QVector3D m_originPosition;
    QString m_name;
    orbit_kernel::ModelNPtr m_originModel;
    QString m_fileName;
    QString m_resultJsonPath;
};

}  // namespace supportbay
