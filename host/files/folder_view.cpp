#include "host/files/folder_view.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "host/ui/kernel_ui.h"

namespace orbit_kernel {

void showFolder(const QString& folder) {
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) return;
    showMessage(QCoreApplication::translate("FolderView", "No file manager could be started. The folder is:") + '\n' +
                QDir::toNativeSeparators(folder));
}

}  // namespace orbit_kernel
