#pragma once

#include <QObject>

#include "host/kernel/orbit_interface.h"

namespace supportbay {

class SupportWorkFlow;

/// The support step of the application. Building it builds the workflow, which QML reaches as
/// "Command.SupportWorkFlow", with the support mode and the panel's parameters; they die with it.
class DLPSupportPlugin : public QObject, public OrbitInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "orbit.DLPSupportPlugin")
    Q_INTERFACES(OrbitInterface)

public:
    explicit DLPSupportPlugin(QObject* parent = nullptr);

    QString name() const override { return {}; }
    QString info() const override { return {}; }
    void initialize() override {}
    void uninitialize() override {}

    SupportWorkFlow* workFlow() const { return m_workFlow; }

private:
    SupportWorkFlow* m_workFlow;
};

}  // namespace supportbay
