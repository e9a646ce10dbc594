#include "host/slicing/slice_work.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QThread>
#include <mutex>

#include "host/files/user_files.h"
#include "host/mesh/library_mesh.h"
#include "host/slicing/preview.h"
#include "host/slicing/slice_settings.h"
#include "model/model_base.h"
#include "sdk/master_control.h"
#include "sdk/slicer.h"

namespace orbit_kernel {
namespace {

constexpr int kPreviewSide = 600;  // pixels; twice the largest stored one, for smooth edges
constexpr std::chrono::milliseconds kPollInterval{20};

/// Without this the file would have no layer, or only dark ones.
bool reachesALayer(const hostmesh::Box& box, const PrinterSetup& setup) {
    const QVector3D room = setup.screen().platformSize;
    // Slicing is offered only for a setup with a profile.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    return box.max.z() >= setup.profile->thickness.toFloat() / 2 && box.min.z() < room.z() &&
           box.max.x() > -room.x() / 2 && box.min.x() < room.x() / 2 && box.max.y() > -room.y() / 2 &&
           box.min.y() < room.y() / 2;
}

void startSlicerThreads() {
    static std::once_flag once;
    std::call_once(once, [] { qel::MasterControl::GetInstance()->initThreadCount(QThread::idealThreadCount()); });
}

}  // namespace

QMatrix4x4 shrinkageMatrix(const hostmesh::Box& box, const ResinParameters& values) {
    const QVector3D factors(values.xAxisShrinkage, values.yAxisShrinkage, values.zAxisShrinkage);
    const QVector3D foot = box.center() * QVector3D(1, 1, 0);
    QMatrix4x4 matrix;
    matrix.translate(foot - foot * factors);
    matrix.scale(factors);
    return matrix;
}

SliceInput prepareSlicing(const std::vector<PlacedMesh>& models, const PrinterSetup& setup,
                          viewkit_core::Progressor& progressor) {
    SliceInput input;
    std::vector<hostmesh::TriMesh> baked;
    for (PlacedMesh model : models) {
        if (progressor.interrupt()) return {};
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the setup has a profile
        const ResinParameters& resin = setup.profile->values;
        model.matrix = shrinkageMatrix(model.mesh->bounds(model.matrix), resin) * model.matrix;
        hostmesh::TriMesh mesh = model.baked();
        if (!reachesALayer(mesh.bounds(), setup)) continue;

        input.models.push_back(hostmesh::toLibraryModel(mesh, model.name));
        baked.push_back(std::move(mesh));
        progressor.progress(static_cast<float>(baked.size()) / static_cast<float>(models.size() + 1));
    }
    if (baked.empty()) {
        throw UserError(QCoreApplication::translate("SliceFlow", "There is nothing to print on the platform."));
    }
    input.settings = sliceSettingsFor(setup, renderPreview(baked, kPreviewSide));
    input.format = sliceFormatOf(*setup.model);
    return input;
}

void writeSliceFile(SliceInput input, const QString& path, viewkit_core::Progressor& progressor) {
    startSlicerThreads();
    std::vector<ModelBase*> models;
    models.reserve(input.models.size());
    for (const auto& model : input.models) models.push_back(model.get());
    input.settings.resultReporter = [](const std::string& key, const std::string& value) {
        qInfo() << "Slicing:" << key.c_str() << value.c_str();
    };

    float progress = 0;
    bool interrupt = false;
    const auto slicer = qel::Slicer::Create();
    const std::string target = QFile::encodeName(path).toStdString();
    if (!slicer->execture(input.settings, models, input.format, target, progress, interrupt)) {
        throw UserError(QCoreApplication::translate("SliceFlow", "Slicing could not be started."));
    }
    for (const auto end = slicer->getFuture(); end.wait_for(kPollInterval) != std::future_status::ready;) {
        progressor.progress(qel::loadShared(progress));
        if (progressor.interrupt()) qel::setFlag(&interrupt);
    }
    if (slicer->waitForEnd() != qel::Slicer::TaskState::Finished) {
        throw UserError(writeFailureText(path) + "\n(" + QString::fromStdString(slicer->taskMessage()) + ')');
    }
}

}  // namespace orbit_kernel
