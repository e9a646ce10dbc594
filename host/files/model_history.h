#pragma once

#include <QObject>
#include <QStringList>

namespace orbit_kernel {

/// "Command.historyModelsCmd": the receiver of the recent-models dialog.
class ModelHistory : public QObject {
    Q_OBJECT

public:
    /// Looks which of the recent files still exist.
    Q_INVOKABLE void execute();

    Q_INVOKABLE QStringList getModel() const { return m_models; }
    Q_INVOKABLE QStringList getProModel() const { return m_projects; }
    /// Empty: this edition has no model store.
    Q_INVOKABLE QString getModelStoreUrl() const { return {}; }

    Q_INVOKABLE void loadFile(const QString& file);
    Q_INVOKABLE void loadProject(const QString& file) { loadFile(file); }

private:
    QStringList m_models;
    QStringList m_projects;
};

}  // namespace orbit_kernel
