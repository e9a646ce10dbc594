#include "plugins/support/generation/result_loading.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>
#include <cstring>

#include "host/jobs/job_executor.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"

namespace supportbay {

namespace {

constexpr qint64 kHeaderSize = 84;  // bytes: 80 of text, then the facet count
constexpr qint64 kFacetSize = 50;   // bytes: normal, three corners, attribute

float floatAt(const char* bytes) {
    const quint32 word = qFromLittleEndian<quint32>(bytes);
    float value = 0;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

QString fail(QString* error, const QString& reason) {
    qWarning().noquote() << reason;
    if (error) *error = reason;
    return reason;
}

/// The points of a result, which a project keeps so that the supports can be edited again.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TriMeshPtr loadMeshFromName(const QString& fileName, hostcore::Tracer*, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QString("loadMeshFromName load error: %1").arg(fileName));
        return {};
    }
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize) {
        fail(error, "loadMeshFromName invalid stl");
        return {};
    }
    const qint32 count = qFromLittleEndian<qint32>(header.constData() + 80);
    if (count >= 1 && file.size() != qint64(count) * kFacetSize + kHeaderSize) {
        fail(error, "loadMeshFromName invalid stl");
        return {};
    }

    auto mesh = std::make_shared<hostmesh::TriMesh>();
    if (count < 1) return mesh;

    const QByteArray facets = file.read(qint64(count) * kFacetSize);
    if (facets.size() != qint64(count) * kFacetSize) {
        fail(error, QString("loadMeshFromName load error: %1").arg(fileName));
        return {};
    }
    mesh->vertices.reserve(std::size_t(count) * 3);
    mesh->faces.reserve(std::size_t(count));
    for (qint32 i = 0; i < count; ++i) {
        const char* corner = facets.constData() + qint64(i) * kFacetSize + 12;  // past the normal
        for (int k = 0; k < 3; ++k, corner += 12) {
            mesh->vertices.emplace_back(floatAt(corner), floatAt(corner + 4), floatAt(corner + 8));
        }
        const auto n = std::uint32_t(mesh->vertices.size());
        mesh->faces.push_back({n - 3, n - 2, n - 1});
    }
    hostmesh::dumplicateMesh(mesh.get());
    return mesh;
}

void SupportLoadJob::work(viewkit_core::Progressor* progressor) {
    viewkit_core::ProgressorTracer tracer(progressor);
    QString error;
    m_mesh = loadMeshFromName(m_fileName, &tracer, &error);
    if (!m_mesh) {
        tracer.failed(error.toUtf8().constData());
    } else if (m_mesh->faces.empty()) {
        m_mesh.reset();
        tracer.failed(QString("The supports of %1 came back empty.").arg(m_fileName).toUtf8().constData());
    }
}

void SupportLoadJob::successed(viewkit_core::Progressor*) {
    qDebug() << "SupportLoadJob::successed.";
    emit resultMesh(m_mesh);
}

void SupportLoadJob::failed() {
    qDebug() << "SupportLoadJob::failed.";
    emit loadFailed();
}

void SupportModelFromMeshJob::work(viewkit_core::Progressor* progressor) {
    viewkit_core::ProgressorTracer tracer(progressor);
    // The generator has put the result where the model stands, centred on x/y: keep it so.
    m_param.toCenter = false;
    m_modelData = zvkernel::createModelNData(m_input, &tracer, m_param);
}

void SupportModelFromMeshJob::successed(viewkit_core::Progressor*) {
    qDebug() << "SupportModelFromMeshJob::successed.";
    if (!m_modelData || !m_replaced || !orbit_kernel::modelns().contains(m_replaced.get())) {
        // Nothing to stand in for, perhaps because the user has taken the model away meanwhile.
        giveUp();
        return;
    }

    auto* model = new orbit_kernel::ModelN();
    model->setModelNData(m_modelData);
    model->setObjectName(m_modelData->name);
    model->setLocalPosition(m_localPosition);
    model->setLowerZPosition(0);
    model->setVisible(m_replaced->isVisible());
    // The result takes its model's place in the selection, so that a run on several models keeps them all chosen
    // and shown in the support step.
    QList<orbit_kernel::ModelN*> selection = orbit_kernel::selectionms();
    const bool wasSelected = selection.removeAll(m_replaced.get()) > 0;
    orbit_kernel::batchModels({m_replaced.get()}, {model}, /*reversible=*/true);
    if (wasSelected) selection << model;
    orbit_kernel::ModelSelector::instance().select(selection);
    m_replaced.reset();
    emit success(m_resultJsonPath);
}

void SupportModelFromMeshJob::failed() {
    qDebug() << "SupportModelFromMeshJob::failed.";
    giveUp();
}

SupportLoad::SupportLoad(const QString& name, QObject* parent)
    : QObject(parent), m_modelJob(std::make_shared<SupportModelFromMeshJob>()), m_name(name) {
    // Whichever way the chain ends, this load has nothing more to do.
    connect(m_modelJob.get(), &SupportModelFromMeshJob::success, this, &QObject::deleteLater);
    connect(m_modelJob.get(), &SupportModelFromMeshJob::failure, this, &QObject::deleteLater);
}

void SupportLoad::setOriginModel(const orbit_kernel::ModelNPtr& origin, const orbit_kernel::ModelNPtr& replaced) {
    m_originModel = origin;
    m_modelJob->setReplacedModel(replaced);
}

void SupportLoad::setResultJsonPath(const QString& path) {
    m_resultJsonPath = path;
    m_modelJob->setResultJsonPath(path);
}

void SupportLoad::load(const QString& fileName) {
    m_fileName = fileName;
    const auto reading = std::make_shared<SupportLoadJob>();
    reading->setFileName(fileName);
    connect(reading.get(), &SupportLoadJob::resultMesh, this, &SupportLoad::takeMesh);
    connect(reading.get(), &SupportLoadJob::loadFailed, m_modelJob.get(), &SupportModelFromMeshJob::giveUp);
    zvkernel::executeJob(reading, /*front=*/false);
}

void SupportLoad::takeMesh(const TriMeshPtr& mesh) {
    if (!mesh || !m_originModel) {
        m_modelJob->giveUp();
        return;
    }
    zvkernel::SupportOrigin origin{m_originModel->objectName(), m_originModel->modelNData(), m_originModel->placement(),
                                   readAll(m_resultJsonPath)};
    m_modelJob->setInput({mesh, m_fileName, m_name, /*type=*/1, std::move(origin)});
    m_modelJob->setLocalPosition(m_originPosition);
    zvkernel::executeJob(std::static_pointer_cast<viewkit_core::Job>(m_modelJob), /*front=*/false);
}

}  // namespace supportbay
