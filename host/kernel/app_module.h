#pragma once

#include <QObject>
#include <functional>

class QQmlEngine;

namespace zvkernel {

/// The application as the kernel sees it. Its constructor creates the host objects, which work without a window.
class AppModule : public QObject {
public:
    /// Gives `engine` the context properties and types that the user interface needs.
    virtual void exposeTo(QQmlEngine& engine) = 0;

    /// Ends background work. Called before the window and the plug-ins go.
    virtual void shutDown() = 0;
};

/// The caller owns the module that the factory returns.
using AppModuleFactory = std::function<AppModule*()>;

}  // namespace zvkernel
