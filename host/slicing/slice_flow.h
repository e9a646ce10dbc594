#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "host/kernel/service.h"

class QTemporaryDir;

namespace orbit_kernel {

/// The name as it may be used in a folder or on a printer: its last path component, with the slice files' suffix.
/// Empty when that component is empty, "." or "..".
QString sliceFileName(const QString& typed);

/// "SliceFlow": slices all models, hidden ones too, for the current printer and profile. That takes two jobs,
/// "SliceJob" and "ZVDLPExporter". The user is told of every failure.
class SliceFlow : public QObject, public zvkernel::Service<SliceFlow> {
    Q_OBJECT

public:
    Q_INVOKABLE QString defaultSlicerName() const;

    /// Asks where to save, or when `unattended` makes a new file in the export folder.
    Q_INVOKABLE void saveSlicerFile(bool unattended);
    void exportTo(const QString& path);

    /// Slices into a temporary file.
    Q_INVOKABLE void sliceAndSaveWifiFile(const QString& name);
    /// The latest temporary file lasts until the next is made, and beyond that for as long as this is held.
    std::shared_ptr<const void> holdWifiFile() const { return m_wifiFolder; }
    /// Into a new file of the export folder.
    Q_INVOKABLE void copySlicerFile(const QString& fileName, const QString& name);

    /// Whether `folder` can be written to; if so it becomes the export folder.
    Q_INVOKABLE bool verifyPath(const QString& folder);

    /// The answers to the question about models that the platform cuts off.
    Q_INVOKABLE void accept();
    Q_INVOKABLE void cancel() { m_afterQuestion = nullptr; }

signals:
    void saveSuccess(const QString& fileName);
    void saveWifiTmpSuccess(const QString& fileName);

private:
    void whenReady(std::function<void()> proceed);
    void announce(const QString& path);

    std::function<void()> m_afterQuestion;
    std::shared_ptr<QTemporaryDir> m_wifiFolder;
};

}  // namespace orbit_kernel
