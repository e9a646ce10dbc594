#include "plugins/support/generation/support_job.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <exception>

#include "host/kernel/folders.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"
#include "host/supports/support_models.h"
#include "plugins/support/cache/support_cache.h"
#include "plugins/support/generation/result_loading.h"
#include "support_api/support_api.h"

namespace supportbay {

namespace {

constexpr char kWorkFailed[] = "SupportJob::work failed!";
constexpr float kStarted = 0.01f;  // progress shown once the cache is ready

std::string local(const QString& text) { return text.toLocal8Bit().toStdString(); }

/// Where the generator's result of `origin` goes: the x/y centre of its box, on the platform.
QVector3D resultPosition(const orbit_kernel::ModelN& origin) {
    return origin.globalSpaceBox().center() * QVector3D(1, 1, 0);
}

/// Deletes the plain files of `folder` that are not `spared`; subfolders stay.
void clearFolder(const QString& folder, const QSet<QString>& spared) {
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!spared.contains(file.absoluteFilePath())) QFile::remove(file.absoluteFilePath());
    }
}

}  // namespace

bool apiGeneratedSupport(const std::string& stlPath, const std::string& settingsJsonPath,
                         const std::string& prevJsonPath, const std::string& resultJsonPath,
                         const std::string& resultStlPath, const std::string& resultSupportPath, float& progress,
                         bool& interrupt, bool autoFlag) {
    sp_api::Support_Api api(local(zvkernel::resourcesFolder() + '/'));
    return api.generatedSupport(stlPath, settingsJsonPath, prevJsonPath, resultJsonPath, resultStlPath,
                                resultSupportPath, progress, interrupt, autoFlag);
}

void apiTest() {
    sp_api::Support_Api api("");
    api.exampleFunction();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the signature is kept for callers that link against it
TriMeshPtr generate_support(TriMeshPtr /*mesh*/, hostcore::Tracer* /*tracer*/) { return nullptr; }

SupportJob::SupportJob(QObject* parent) : SupportJob(orbit_kernel::selectionms(), parent) {}

SupportJob::SupportJob(const QList<orbit_kernel::ModelN*>& selection, QObject* parent) : Job(parent) {
    for (orbit_kernel::ModelN* model : selection) {
        const orbit_kernel::ModelNPtr origin = orbit_kernel::fetchOriginModel(model);
        const QString baseName = cacheBaseName(model);
        if (origin.get() != model) setCacheBaseName(origin.get(), baseName);
        m_entries.push_back(
            {model->shared_from_this(), origin, origin->placedMesh(), baseName, resultPosition(*origin)});
    }
    // Results of models outside this run stay in the scene, and their points with them.
    for (orbit_kernel::ModelN* model : orbit_kernel::modelns()) {
        if (selection.contains(model) || !orbit_kernel::isSupportModel(*model)) continue;
        const CacheFiles files(cacheBaseName(model));
        m_sparedFiles << files.points << files.result << files.supports << files.source;
    }
}

void SupportJob::work(viewkit_core::Progressor* progressor) {
    m_isRunning = true;
    m_resultStl.clear();
    m_resultJsonPaths.clear();
    m_resultStlPaths.clear();
    m_originPositions.clear();
    m_resultEntries.clear();
    qDebug() << "Start DLPSupportPosJob.";
    viewkit_core::ProgressorTracer tracer(progressor);

    const QString cache = supportCacheFolder();
    mkMutiDir(cache);
    qDebug() << "supportCache path =" << cache;
    if (!QFileInfo(cache).isDir()) {
        qDebug() << "Folder is not  exists";
        tracer.failed(kWorkFailed);
        return;
    }
    qDebug() << "Folder already exists.";
    if (m_isAutoSupport) {
        QSet<QString> spared;
        for (const QString& file : m_sparedFiles) spared.insert(QFileInfo(file).absoluteFilePath());
        clearFolder(cache, spared);
    }

    qDebug() << "jsonPath =" << m_jsonPath;
    progressor->progress(kStarted);
    const auto n = int(m_entries.size());
    for (int i = 0; i < n; ++i) {
        if (progressor->interrupt()) return;  // the executor fails a stopped job
        if (!runOne(m_entries[std::size_t(i)], progressor)) {
            tracer.failed(kWorkFailed);
            return;
        }
        progressor->progress(float(double(i + 1) / n));
        const CacheFiles files(m_entries[std::size_t(i)].baseName);
        m_resultStl = files.result;
        m_resultStlPaths << files.result;
        m_resultJsonPaths << files.points;
        m_originPositions << m_entries[std::size_t(i)].position;
        m_resultEntries.push_back(i);
        qDebug() << "sdk support success m_resultStl =" << m_resultStl;
        qDebug() << "sdk support end !";
    }
}

bool SupportJob::runOne(const Entry& entry, viewkit_core::Progressor* progressor) {
    const CacheFiles files(entry.baseName);
    qDebug() << "resultStlPath =" << files.result;
    // Files left by an earlier run must not pass for this run's.
    for (const QString& file : {files.source, files.result, files.supports}) QFile::remove(file);

    if (!orbit_kernel::saveStl(files.source, entry.placed) || !QFileInfo::exists(files.source)) return false;
    qDebug() << "sdk support start !";
    if (!m_isAutoSupport && !QFileInfo::exists(files.points)) return false;
    try {
        float progress = 0;
        bool interrupt = progressor->interrupt();
        if (!apiGeneratedSupport(local(files.source), local(m_jsonPath), local(files.points), local(files.points),
                                 local(files.result), local(files.supports), progress, interrupt, m_isAutoSupport)) {
            return false;
        }
    } catch (const std::exception& error) {
        qWarning() << "SupportJob:" << error.what();
        return false;
    }
    return QFileInfo::exists(files.result);
}

void SupportJob::successed(viewkit_core::Progressor*) {
    qDebug() << "SupportJob::successed.";
    emit Success(int(m_resultStlPaths.size()));
    for (int i = 0; i < m_resultStlPaths.size(); ++i) {
        const Entry& entry = m_entries[std::size_t(m_resultEntries[std::size_t(i)])];
        auto* load = new SupportLoad(QString("sup_%1").arg(entry.origin->objectName()));
        connect(load->modelJob(), &SupportModelFromMeshJob::success, this, &SupportJob::resultLoaded);
        connect(load->modelJob(), &SupportModelFromMeshJob::failure, this, &SupportJob::resultFailed);
        load->setOriginModel(entry.origin, entry.model);
        load->setResultJsonPath(m_resultJsonPaths[i]);
        if (i < m_originPositions.size()) load->setOriginPosition(m_originPositions[i]);
        load->load(m_resultStlPaths[i]);
    }
    m_isRunning = false;
}

void SupportJob::failed() {
    qDebug() << "SupportJob failed.";
    m_isRunning = false;
}

}  // namespace supportbay
