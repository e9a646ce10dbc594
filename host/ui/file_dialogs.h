#pragma once

#include <QStringList>
#include <functional>

namespace zvkernel {

struct FileRequest {
    QString title;
    QString path;    ///< the folder to start in, or the file to propose
    QString filter;  ///< as "Models (*.stl)"
};

// These return at once. `chosen` runs later on the main thread, and not at all when the user cancels.

void askOpenFiles(const FileRequest& request, std::function<void(const QStringList&)> chosen);
void askOpenFile(const FileRequest& request, std::function<void(const QString&)> chosen);
void askFolder(const FileRequest& request, std::function<void(const QString&)> chosen);

/// A name typed without a suffix gets that of `request.path`. Asks before an existing file is chosen.
void askSaveFile(const FileRequest& request, std::function<void(const QString&)> chosen);

}  // namespace zvkernel
