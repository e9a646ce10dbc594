#pragma once

#include <QJSValue>
#include <QMap>
#include <QUrl>
#include <functional>

#include "host/files/model_loader.h"
#include "host/kernel/service.h"

namespace zvkernel {

/// `zvkernel_io_manager`: every way in which a file reaches the application ends in `open`.
class IoManager : public QObject, public Service<IoManager> {
    Q_OBJECT

public:
    IoManager();

    /// Lets the open dialog, drops, the command line and the recent lists take files with that lower-case suffix.
    void addOpener(const QString& suffix, const std::function<void(const QString& path)>& opener);

    /// A file whose suffix has no opener is read as an STL file.
    Q_INVOKABLE void open(const QStringList& paths);
    Q_INVOKABLE void qOpen();

    /// Says where "Open Local Folder" leads: to `path` when that is a folder, else to the folder that holds it.
    void noteSaved(const QString& path);
    Q_INVOKABLE void openLastSaveFolder() const;

    /// `askFolder` for QML: `chosen` is a function, and gets a local path.
    Q_INVOKABLE void chooseFolder(const QString& title, const QString& start, QJSValue chosen) const;

    /// The path of a "file:" URL, with its escapes undone.
    Q_INVOKABLE QString localPath(const QUrl& url) const { return url.toLocalFile(); }

private:
    orbit_kernel::ModelLoader m_loader;
    QMap<QString, std::function<void(const QString&)>> m_openers;
    QString m_lastSaveFolder;
};

}  // namespace zvkernel
