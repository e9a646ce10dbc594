#pragma once

#include <QObject>

#include "host/kernel/service.h"

namespace orbit_kernel {

/// "Preferences". Every property is read from the user's settings at start and stored when it is set.
class Preferences : public QObject, public zvkernel::Service<Preferences> {
    Q_OBJECT
    Q_PROPERTY(QString exportModelPath MEMBER m_exportModelPath NOTIFY changed)
    Q_PROPERTY(QString exportSlicePath MEMBER m_exportSlicePath NOTIFY changed)
    Q_PROPERTY(QString downloadModelPath MEMBER m_downloadModelPath NOTIFY changed)
    Q_PROPERTY(bool saveBothSliceProject MEMBER m_saveBothSliceProject NOTIFY changed)
    Q_PROPERTY(bool exitLogin MEMBER m_exitLogin NOTIFY changed)

public:
    Preferences();

    QString exportModelPath() const { return m_exportModelPath; }
    QString exportSlicePath() const { return m_exportSlicePath; }
    bool saveBothSliceProject() const { return m_saveBothSliceProject; }

signals:
    void changed();

private:
    void store() const;

    QString m_exportModelPath;
    QString m_exportSlicePath;
    QString m_downloadModelPath;
    bool m_saveBothSliceProject = false;
    bool m_exitLogin = false;
};

}  // namespace orbit_kernel
