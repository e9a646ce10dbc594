#pragma once

#include <QObject>
#include <QStringList>

#include "host/kernel/service.h"

namespace orbit_kernel {

/// "FileCacheSystem": the paths of recent model files and projects, newest first, kept between runs.
class FileCacheSystem : public QObject, public zvkernel::Service<FileCacheSystem> {
    Q_OBJECT
    Q_PROPERTY(QStringList subFiles READ subFiles NOTIFY changed)
    Q_PROPERTY(QStringList subProjects READ subProjects NOTIFY changed)

public:
    QStringList subFiles() const;
    QStringList subProjects() const;

    void noteFile(const QString& path);
    void noteProject(const QString& path);

    Q_INVOKABLE void clearFileHistory();
    Q_INVOKABLE void clearProjectHistory();

signals:
    void changed();

private:
    void store(const char* key, const QStringList& paths);
};

}  // namespace orbit_kernel
