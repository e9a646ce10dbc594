#include "host/files/commands.h"

#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>

#include "host/files/folder_view.h"
#include "host/files/io_manager.h"
#include "host/files/user_files.h"
#include "host/jobs/run_job.h"
#include "host/kernel/folders.h"
#include "host/mesh/library_mesh.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"
#include "host/settings/build_info.h"
#include "host/settings/preferences.h"
#include "host/ui/file_dialogs.h"

namespace orbit_kernel {
namespace {

using viewkit_core::Progressor;

constexpr int kLongestStem = 60;  // characters; within 255 bytes in any script

QList<ModelN*> modelsToSave() { return selectionms().isEmpty() ? modelns() : selectionms(); }

void write(const QString& path, const hostmesh::TriMesh& mesh, hostcore::Tracer& tracer) {
    if (!hostmesh::writeStl(path, mesh, &tracer)) throw UserError(writeFailureText(path));
}

}  // namespace

QString fileStemOf(const QString& modelName) {
    static const QRegularExpression suffix(R"(\.stl$)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unsafe(R"(^\.|[/\\:\x00-\x1f])");
    const QString stem = QString(modelName).remove(suffix).replace(unsafe, "_").left(kLongestStem);
    return stem.isEmpty() ? "model" : stem;
}

void Commands::saveSelectionInOne() {
    if (modelns().isEmpty()) return;
    const QString proposal =
        unusedPath(Preferences::instance().exportModelPath(), fileStemOf(modelsToSave().first()->objectName()), "stl");
    zvkernel::askSaveFile({tr("Save STL"), proposal, "STL (*.stl)"}, [this](const QString& path) { saveInOne(path); });
}

void Commands::saveSelections() {
    if (modelns().isEmpty()) return;
    zvkernel::askFolder({tr("Save STL"), Preferences::instance().exportModelPath(), {}},
                        [this](const QString& folder) { saveEach(folder); });
}

void Commands::saveInOne(const QString& path) {
    const auto work = [path, models = placedMeshes(modelsToSave())](Progressor& progressor) {
        hostmesh::TriMesh merged;
        for (const PlacedMesh& model : models) merged.append(*model.mesh, model.matrix);
        viewkit_core::ProgressorTracer tracer(&progressor);
        write(path, merged, tracer);
        return path;
    };
    zvkernel::runJob("SaveStlJob", tr("Saving models"), work, [this](const QString& saved) { announce(saved); });
}

void Commands::saveEach(const QString& folder) {
    const auto work = [folder, models = placedMeshes(modelsToSave())](Progressor& progressor) {
        viewkit_core::ProgressorTracer tracer(&progressor);
        const float share = 1.0f / models.size();
        for (std::size_t i = 0; i < models.size(); ++i) {
            tracer.resetProgressScope(i * share, (i + 1) * share);
            write(unusedPath(folder, fileStemOf(models[i].name), "stl"), models[i].baked(), tracer);
        }
        return folder;
    };
    zvkernel::runJob("SaveStlJob", tr("Saving models"), work, [this](const QString& saved) { announce(saved); });
}

void Commands::announce(const QString& path) {
    zvkernel::IoManager::instance().noteSaved(path);
    emit saveSuccess(path);
}

void Commands::openLogFolder() const { showFolder(zvkernel::logFolder()); }

void Commands::openCourseFolder() const { showFolder(zvkernel::resourcesFolder() + "/manual"); }

void Commands::openFeedbackWeb() const { QDesktopServices::openUrl(BuildInfo::instance().feedbackUrl); }

}  // namespace orbit_kernel
