#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "host/kernel/app_module.h"

namespace orbit_kernel {

/// `VestaContext`: owns the host objects, and is how QML finds them. It needs a `QGuiApplication` but no window.
class VestaContext : public zvkernel::AppModule {
    Q_OBJECT

public:
    VestaContext();
    ~VestaContext() override;
    VestaContext(const VestaContext&) = delete;
    VestaContext& operator=(const VestaContext&) = delete;

    void exposeTo(QQmlEngine& engine) override;
    void shutDown() override;

    /// The object registered under `name`, or null.
    Q_INVOKABLE QObject* obj(const QString& name) const;

    // The steps of the start, in the order in which the QML reports them.
    Q_INVOKABLE void splashLoaded();
    Q_INVOKABLE void setGlItem(QObject* item);
    Q_INVOKABLE void invokeFromQmlWindow();
    Q_INVOKABLE void splashHided();
    /// Opens the files that the command line names.
    Q_INVOKABLE void processCommandLine();

signals:
    /// The main window exists, and dialogs can be requested.
    void windowReady();

private:
    /// Creates a host object and registers it. Objects die in reverse order, so each may use those before it.
    template <class Object>
    Object& add(const QString& name);

    /// The same for an object that QML also knows as a context property of that name.
    template <class Object>
    Object& addGlobal(const QString& name);

    std::vector<std::unique_ptr<QObject>> m_objects;
    QStringList m_globals;
};

/// The living context, or null.
extern VestaContext* gContext;

zvkernel::AppModule* createVestaContext();

}  // namespace orbit_kernel
