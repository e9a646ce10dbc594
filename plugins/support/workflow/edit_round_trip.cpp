#include <QDebug>
#include <QFileInfo>
#include <algorithm>

#include "host/files/user_files.h"
#include "host/kernel/folders.h"
#include "host/scene/model_selector.h"
#include "host/supports/support_models.h"
#include "host/ui/kernel_ui.h"
#include "plugins/support/cache/point_file.h"
#include "plugins/support/cache/support_cache.h"
#include "plugins/support/edit_mode/dlp_support_op.h"
#include "plugins/support/workflow/support_work_flow.h"

namespace supportbay {

using orbit_kernel::ModelN;

namespace {

/// The points of a result, from the cache or else from the result itself, as a project brings it back.
bool readResultPoints(ModelN& result, std::vector<QVector3D>& points, std::vector<QVector3D>& normals) {
    const QString path = CacheFiles(cacheBaseName(&result)).points;
    const QByteArray kept = result.modelNData()->origin->supportPoints;
    if (!QFileInfo::exists(path) && !kept.isEmpty() && mkMutiDir(supportCacheFolder())) {
        orbit_kernel::writeSmallFile(path, kept);  // a failure shows as a result without points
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
    for (int i = 0; i < origins.size(); ++i) setCacheBaseName(origins[i], converted[std::size_t(i)].baseName);
    m_op->retakeModels();
    m_op->updateLowerZ();
    for (const Converted& entry : converted) m_op->AddSupportHeads(entry.baseName, entry.points, entry.normals);
}

SupportWorkFlow::Completion SupportWorkFlow::completeEdits(bool leaving) {
    if (isGenerating()) return Completion::NothingToRun;
    setSubMode(0);
    const QList<ModelN*> selection = orbit_kernel::selectionms();
    std::vector<QString> names;
    std::vector<std::vector<QVector3D>> points, normals;
    m_op->getSuppotrPoints(names, points, normals);

    // Written before anything is cleared, so that a failure loses no support.
    QList<ModelN*> generated, bare;
    for (int i = 0; i < selection.size() && std::size_t(i) < points.size(); ++i) {
        ModelN* model = selection[i];
        if (orbit_kernel::isSupportModel(*model)) continue;  // its supports stand as they were generated
        const QString path = CacheFiles(cacheBaseName(model)).points;
        if (!mkMutiDir(supportCacheFolder()) ||
            !writePointFile(path, points[std::size_t(i)], normals[std::size_t(i)])) {
            orbit_kernel::showMessage(
                leaving ? tr("The support points of %1 could not be saved, so its supports will not be printed. "
                             "They come back when you return to the support step.")
                              .arg(model->objectName())
                        : tr("The support points of %1 could not be saved.").arg(model->objectName()));
            return Completion::NotSaved;
        }
        m_resultJsonPaths.removeAll(path);
        if (!points[std::size_t(i)].empty())
            generated << model;
        else
            bare << model;
    }

    m_op->clearAllSupports();
    orbit_kernel::setLowerZ(bare, 0);  // without supports it must not hang in the air
    if (generated.isEmpty()) return Completion::NothingToRun;
    manualSupportGanerate(generated);
    return Completion::Started;
}

void SupportWorkFlow::keepUnsavedEdits() {
    std::vector<QString> names;
    std::vector<std::vector<QVector3D>> points, normals;
    m_op->getSuppotrPoints(names, points, normals);
    const QList<ModelN*> selection = orbit_kernel::selectionms();
    for (int i = 0; i < selection.size() && std::size_t(i) < points.size(); ++i) {
        if (orbit_kernel::isSupportModel(*selection[i]) || points[std::size_t(i)].empty()) continue;
        std::erase_if(m_unsavedEdits, [&](const UnsavedEdits& kept) { return kept.model == selection[i]; });
        m_unsavedEdits.push_back({selection[i], std::move(points[std::size_t(i)]), std::move(normals[std::size_t(i)])});
    }
}

void SupportWorkFlow::restoreUnsavedEdits() {
    std::erase_if(m_unsavedEdits, [](const UnsavedEdits& kept) { return !kept.model; });
    const auto isSelected = [](const UnsavedEdits& kept) { return kept.model->selected(); };
    if (std::ranges::none_of(m_unsavedEdits, isSelected)) return;

    m_op->updateLowerZ();  // the points are those of the lifted model
    std::vector<UnsavedEdits> unselected;
    for (UnsavedEdits& kept : std::exchange(m_unsavedEdits, {})) {
        if (isSelected(kept))
            m_op->AddSupportHeads(cacheBaseName(kept.model), kept.points, kept.normals);
        else
            unselected.push_back(std::move(kept));
    }
    m_unsavedEdits = std::move(unselected);
    m_supportsEditable = true;  // "Add" or "Delete" must not clear them to convert results
}

}  // namespace supportbay
