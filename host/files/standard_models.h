#pragma once

#include <QObject>
#include <QStringList>

namespace orbit_kernel {

/// "actionModel": simple solids that need no file.
class StandardModels : public QObject {
    Q_OBJECT
    /// Their names in English; they are translated in the context "StandardModels".
    Q_PROPERTY(QStringList subStandard READ subStandard CONSTANT)

public:
    QStringList subStandard() const;
    Q_INVOKABLE void create(const QString& name);
};

}  // namespace orbit_kernel
