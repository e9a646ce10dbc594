#pragma once

#include <QString>
#include <QtPlugin>

/// What a plug-in of the application implements. It is instantiated once, after all host objects exist and before
/// the window does.
class OrbitInterface {
public:
    virtual ~OrbitInterface() = default;

    virtual QString name() const = 0;
    virtual QString info() const = 0;
    virtual void initialize() = 0;
    virtual void uninitialize() = 0;
};

Q_DECLARE_INTERFACE(OrbitInterface, "orbit.OrbitInterface")
