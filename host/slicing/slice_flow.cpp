#include "host/slicing/slice_flow.h"

#include <QTemporaryDir>
#include <utility>

#include "foundation/files/atomic_file.h"
#include "host/files/commands.h"
#include "host/files/io_manager.h"
#include "host/files/user_files.h"
#include "host/jobs/run_job.h"
#include "host/printers/printer_controller.h"
#include "host/project/project.h"
#include "host/scene/space_manager.h"
#include "host/settings/preferences.h"
#include "host/slicing/slice_work.h"
#include "host/ui/file_dialogs.h"
#include "host/ui/kernel_ui.h"
#include "printer_link/websocket/save_folder.h"

namespace orbit_kernel {
namespace {

using viewkit_core::Progressor;

constexpr char kSuffix[] = "zvdlp";
constexpr qint64 kCopyBlock = 1 << 20;  // bytes

QString newExportPath(const QString& name) {
    return unusedPath(Preferences::instance().exportSlicePath(), QFileInfo(name).completeBaseName(), kSuffix);
}

bool isCutOff(const ModelN& model, const ResinParameters& values) {
    const hostmesh::Box box = model.globalSpaceBox();
    const QMatrix4x4 growth = shrinkageMatrix(box, values);
    return !SpaceManager::instance().isInside(hostmesh::Box{growth * box.min, growth * box.max});
}

void slice(const QString& path, std::function<void()> done) {
    const auto setup = PrinterController::instance().currentSetup();
    if (!setup || !setup->profile) return showMessage(SliceFlow::tr("No parameter configuration is selected"));

    const auto prepare = [models = placedMeshes(modelns()), setup = *setup](Progressor& progressor) {
        return prepareSlicing(models, setup, progressor);
    };
    zvkernel::runJob(
        "SliceJob", SliceFlow::tr("Preparing models"), prepare, [path, done = std::move(done)](SliceInput input) {
            auto write = [path, input = std::move(input)](Progressor& progressor) mutable {
                writeSliceFile(std::move(input), path, progressor);  // and the copies are freed on this thread
                return true;
            };
            zvkernel::runJob("ZVDLPExporter", SliceFlow::tr("Slicing"), std::move(write), [done](bool) { done(); });
        });
}

void copyFile(const QString& from, const QString& to, Progressor& progressor) {
    QFile source(from);
    AtomicFile copy(QFile::encodeName(to).toStdString());
    bool good = source.open(QIODevice::ReadOnly);
    while (good && !source.atEnd()) {
        if (progressor.interrupt()) return;
        const QByteArray block = source.read(kCopyBlock);
        good = !block.isEmpty() && copy.write(block.constData(), block.size());
        progressor.progress(static_cast<float>(source.pos()) / static_cast<float>(source.size()));
    }
    if (!good || !copy.commit()) throw UserError(writeFailureText(to));
}

}  // namespace

QString sliceFileName(const QString& typed) {
    const QString name = SaveFolder::reducedName(typed).trimmed();
    if (!SaveFolder::isUsableName(name)) return {};
    return QFileInfo(name).suffix() == kSuffix ? name : name + '.' + kSuffix;
}

QString SliceFlow::defaultSlicerName() const { return Project::instance().proposedStem() + '.' + kSuffix; }

void SliceFlow::saveSlicerFile(bool unattended) {
    whenReady([this, unattended] {
        const QString path = newExportPath(defaultSlicerName());
        if (unattended) return exportTo(path);
        zvkernel::askSaveFile({tr("Export to local"), path, tr("Slice files") + " (*." + kSuffix + ')'},
                              [this](const QString& chosen) { exportTo(chosen); });
    });
}

void SliceFlow::exportTo(const QString& path) {
    slice(path, [this, path] {
        if (Preferences::instance().saveBothSliceProject()) Project::instance().saveCopyBeside(path);
        announce(path);
    });
}

void SliceFlow::sliceAndSaveWifiFile(const QString& name) {
    const QString fileName = sliceFileName(name);
    if (fileName.isEmpty()) return showMessage(tr("\"%1\" cannot be used as a file name.").arg(name));
    whenReady([this, fileName] {
        // A folder for each file, since an earlier one of that name may still be on its way.
        const auto folder = std::make_shared<QTemporaryDir>();
        if (!folder->isValid()) return showMessage(writeFailureText(QDir::temp().filePath(fileName)));
        const QString path = folder->filePath(fileName);
        slice(path, [this, folder, path] {
            m_wifiFolder = folder;
            emit saveWifiTmpSuccess(path);
        });
    });
}

void SliceFlow::copySlicerFile(const QString& fileName, const QString& name) {
    if (sliceFileName(name).isEmpty()) return;
    QString path = newExportPath(sliceFileName(name));
    const auto copy = [fileName, path, held = holdWifiFile()](Progressor& progressor) {
        copyFile(fileName, path, progressor);
        return path;
    };
    zvkernel::runJob("CopySliceJob", tr("Saving a copy"), copy, [this](const QString& saved) { announce(saved); });
}

bool SliceFlow::verifyPath(const QString& folder) {
    const QFileInfo info(folder);
    const bool usable = info.isAbsolute() && info.isDir() && info.isWritable();
    if (usable) Preferences::instance().setProperty("exportSlicePath", folder);
    return usable;
}

void SliceFlow::accept() {
    if (const auto proceed = std::exchange(m_afterQuestion, nullptr)) proceed();
}

void SliceFlow::whenReady(std::function<void()> proceed) {
    const auto setup = PrinterController::instance().currentSetup();
    if (!setup || !setup->profile) return showMessage(tr("No parameter configuration is selected"));

    QStringList cutOff;
    for (const ModelN* model : modelns()) {
        if (isCutOff(*model, setup->profile->values)) cutOff << model->objectName();
    }
    // With no model inside, the window has asked already.
    if (cutOff.isEmpty() || SpaceManager::instance().inModelNumber() == 0) return proceed();
    m_afterQuestion = std::move(proceed);
    requestTextDialog("MessageDlg",
                      tr("What exceeds the printing platform will be cut off: %1. Continue?").arg(cutOff.join(", ")),
                      this);
}

void SliceFlow::announce(const QString& path) {
    zvkernel::IoManager::instance().noteSaved(path);
    emit saveSuccess(path);
}

}  // namespace orbit_kernel
