#include "host/ui/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QWindow>

#include "host/ui/device_util.h"
#include "host/ui/kernel_ui.h"

namespace zvkernel {
namespace {

constexpr QSize kDialogSize(820, 500);  // px

QFileDialog* createDialog(const FileRequest& request, QFileDialog::FileMode mode) {
    auto* dialog = new QFileDialog(nullptr, request.title, request.path, request.filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    dialog->setFileMode(mode);
    dialog->setModal(true);
    dialog->resize(kDialogSize * DeviceUtil::screenScaleFactor());
    QObject::connect(orbit_kernel::getKernelUI(), &QObject::destroyed, dialog, [dialog] { delete dialog; });
    return dialog;
}

void show(QFileDialog* dialog, std::function<void(const QStringList&)> chosen) {
    QObject::connect(dialog, &QDialog::accepted,
                     [dialog, chosen = std::move(chosen)] { chosen(dialog->selectedFiles()); });
    if (auto* window = qobject_cast<QWindow*>(orbit_kernel::getKernelUI()->appWindow())) {
        dialog->winId();  // creates the window handle
        dialog->windowHandle()->setTransientParent(window);
        QObject::connect(dialog, &QDialog::finished, window, &QWindow::requestActivate);
    }
    dialog->show();
}

void showForOne(QFileDialog* dialog, std::function<void(const QString&)> chosen) {
    show(dialog, [chosen = std::move(chosen)](const QStringList& paths) { chosen(paths.value(0)); });
}

}  // namespace

void askOpenFiles(const FileRequest& request, std::function<void(const QStringList&)> chosen) {
    show(createDialog(request, QFileDialog::ExistingFiles), std::move(chosen));
}

void askOpenFile(const FileRequest& request, std::function<void(const QString&)> chosen) {
    showForOne(createDialog(request, QFileDialog::ExistingFile), std::move(chosen));
}

void askFolder(const FileRequest& request, std::function<void(const QString&)> chosen) {
    QFileDialog* dialog = createDialog(request, QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    showForOne(dialog, std::move(chosen));
}

void askSaveFile(const FileRequest& request, std::function<void(const QString&)> chosen) {
    QFileDialog* dialog = createDialog(request, QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QFileInfo(request.path).suffix());
    showForOne(dialog, std::move(chosen));
}

}  // namespace zvkernel
