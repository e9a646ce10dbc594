#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include "host/kernel/folders.h"
#include "host/scene/model_selector.h"
#include "host/supports/support_models.h"
#include "host/ui/kernel_ui.h"
#include "plugins/support/cache/point_file.h"
#include "plugins/support/cache/support_cache.h"
#include "plugins/support/edit_mode/dlp_support_op.h"
#include "plugins/support/workflow/support_work_flow.h"

using orbit_kernel::ModelN;

namespace {

/// The points of a result, from the cache or else from the result itself, as a project brings it back.
bool readResultPoints(ModelN& result, std::vector<QVector3D>& points, std::vector<QVector3D>& normals) {
    const QString path = CacheFiles(cacheBaseName(&result)).points;
    const QByteArray kept = result.modelNData()->origin->supportPoints;
    if (!QFileInfo::exists(path) && !kept.isEmpty() && mkMutiDir(supportCacheFolder())) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(kept);
    }
    return readPointFile(path, points, normals);
}

}  // namespace

void SupportWorkFlow::changeEditModel() {
    struct Converted {
        QString baseName;
        std::vector<QVector3D> points, normals;
    };
    std::vector<Converted> converted;
    QList<ModelN*> results;
    for (ModelN* result : orbit_kernel::supportModelsOf(orbit_kernel::selectionms())) {
        Converted entry{cacheBaseName(result), {}, {}};
        // A result whose points cannot be read keeps its supports as they are.
        if (!readResultPoints(*result, entry.points, entry.normals)) continue;
        converted.push_back(std::move(entry));
        results << result;
    }

    m_op->clearAllSupports();
    const QList<ModelN*> origins = orbit_kernel::deleteSupportModels(results);
    for (qsizetype i = 0; i < origins.size(); ++i) setCacheBaseName(origins[i], converted[std::size_t(i)].baseName);
    m_op->retakeModels();
    m_op->updateLowerZ();
    for (const Converted& entry : converted) m_op->AddSupportHeads(entry.baseName, entry.points, entry.normals);
}

bool SupportWorkFlow::editComplete() {
    if (isGenerating()) return false;
    setSubMode(0);
    const QList<ModelN*> selection = orbit_kernel::selectionms();
    std::vector<QString> names;
    std::vector<std::vector<QVector3D>> points, normals;
    m_op->getSuppotrPoints(names, points, normals);

    // Written before anything is cleared, so that a failure loses no support.
    QList<ModelN*> generated, bare;
    for (qsizetype i = 0; i < selection.size() && std::size_t(i) < points.size(); ++i) {
        ModelN* model = selection[i];
        if (orbit_kernel::isSupportModel(*model)) continue;  // its supports stand as they were generated
        const QString path = CacheFiles(cacheBaseName(model)).points;
        if (!mkMutiDir(supportCacheFolder()) ||
            !writePointFile(path, points[std::size_t(i)], normals[std::size_t(i)])) {
            orbit_kernel::showMessage(tr("The support points of %1 could not be saved.").arg(model->objectName()));
            return false;
        }
        m_resultJsonPaths.removeAll(path);
        if (!points[std::size_t(i)].empty())
            generated << model;
        else
            bare << model;
    }

    m_op->clearAllSupports();
    orbit_kernel::setLowerZ(bare, 0);  // without supports it must not hang in the air
    if (generated.isEmpty()) return false;
    manualSupportGanerate(generated);
    return true;
}
