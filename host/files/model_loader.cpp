#include "host/files/model_loader.h"

#include <QFileInfo>
#include <utility>

#include "host/files/user_files.h"
#include "host/jobs/run_job.h"
#include "host/mesh/library_mesh.h"
#include "host/scene/arrange.h"
#include "host/scene/space_manager.h"
#include "host/settings/file_cache_system.h"
#include "host/ui/kernel_ui.h"

namespace orbit_kernel {
namespace {

constexpr float kSmallestModel = 2;  // mm; anything smaller was probably drawn in inches or metres
constexpr float kReadingShare = 0.7f;

struct Loaded {
    std::vector<zvkernel::ModelNDataPtr> models;
    QStringList failures;
};

Loaded readAll(const QStringList& paths, viewkit_core::Progressor& progressor) {
    Loaded loaded;
    viewkit_core::ProgressorTracer tracer(&progressor);
    const float share = 1.0f / paths.size();
    for (int i = 0; i < paths.size() && !progressor.interrupt(); ++i) {
        const QString name = QFileInfo(paths[i]).fileName();
        try {
            tracer.resetProgressScope(i * share, (i + kReadingShare) * share);
            TriMeshPtr mesh = hostmesh::readStl(paths[i], tracer);
            tracer.resetProgressScope((i + kReadingShare) * share, (i + 1) * share);
            loaded.models.push_back(
                zvkernel::createModelNData({std::move(mesh), paths[i], name}, &tracer, {.dumplicate = false}));
        } catch (const std::runtime_error& error) {
            loaded.failures << openFailureText(paths[i], error.what());
        }
    }
    return loaded;
}

bool hasPrintableSize(const QVector3D& size) {
    const QVector3D room = SpaceManager::instance().printSetup().platformSize;
    const bool fits = size.x() <= room.x() && size.y() <= room.y() && size.z() <= room.z();
    return fits && std::max({size.x(), size.y(), size.z()}) >= kSmallestModel;
}

}  // namespace

void ModelLoader::load(const QStringList& paths) {
    zvkernel::runJob(
        "ModelLoadJob", tr("Loading models"),
        [paths](viewkit_core::Progressor& progressor) { return readAll(paths, progressor); },
        [this](const Loaded& loaded) {
            admit(loaded.models);
            if (!loaded.failures.isEmpty()) showMessage(loaded.failures.join('\n'));
        });
}

void ModelLoader::admit(const std::vector<zvkernel::ModelNDataPtr>& loaded) {
    const bool asking = !m_tempModels.empty();
    std::vector<ModelNPtr> fitting;
    for (const zvkernel::ModelNDataPtr& data : loaded) {
        const ModelNPtr model = ModelN::create(data);
        model->setLocalPosition({0, 0, -data->box.min.z()});
        (hasPrintableSize(data->box.size()) ? fitting : m_tempModels).push_back(model);
        FileCacheSystem::instance().noteFile(data->fileName);
    }
    addToFreeSpots(fitting);
    if (!asking && !m_tempModels.empty()) requestDialog("AdaptModelDlg", this);
}

void ModelLoader::adaptTempModels() {
    for (const ModelNPtr& model : m_tempModels) {
        Placement fitted = model->placement();
        fitted.scale *= fittingFactor(model->globalSpaceBox().size());
        model->setPlacement({{}, fitted.angles, fitted.scale});
        model->translate({0, 0, -model->globalSpaceBox().min.z()});
    }
    ignoreTempModels();
}

void ModelLoader::ignoreTempModels() { addToFreeSpots(std::exchange(m_tempModels, {})); }

void ModelLoader::clearTempModels() { m_tempModels.clear(); }

}  // namespace orbit_kernel
