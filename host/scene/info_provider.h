#pragma once

#include <QObject>
#include <QVector3D>

namespace orbit_kernel {

/// "Command.InfoProvider": the figures of the information box. What does not apply is negative or empty. They are
/// announced as changed with the scene, the selection and the language.
class InfoProvider : public QObject {
    Q_OBJECT
    /// Of the selection, in mm.
    Q_PROPERTY(QVector3D size READ size NOTIFY infoChanged)

public:
    InfoProvider();

    QVector3D size() const;
    Q_INVOKABLE QString currentPrinter() const;
    /// The height of the print, in layers.
    Q_INVOKABLE int layerHeight() const;
    Q_INVOKABLE QString modelName() const;

signals:
    void infoChanged();
};

}  // namespace orbit_kernel
