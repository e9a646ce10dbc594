#pragma once

#include <QCoreApplication>
#include <QStringList>

#include "host/kernel/service.h"

namespace orbit_kernel {

/// "BuildInfo": the product's name, and which optional features this edition offers.
class BuildInfo : public QObject, public zvkernel::Service<BuildInfo> {
    Q_OBJECT
    Q_PROPERTY(QString softwareName MEMBER softwareName CONSTANT)
    Q_PROPERTY(QString softwareVersion MEMBER softwareVersion CONSTANT)
    Q_PROPERTY(QString softwareLogo MEMBER softwareLogo CONSTANT)
    Q_PROPERTY(QString translateContext MEMBER translateContext NOTIFY changed)
    Q_PROPERTY(bool wifiEnabled MEMBER wifiEnabled NOTIFY changed)
    Q_PROPERTY(bool logEnabled MEMBER logEnabled NOTIFY changed)
    Q_PROPERTY(bool aboutUsEnabled MEMBER aboutUsEnabled NOTIFY changed)
    Q_PROPERTY(bool userManualEnabled MEMBER userManualEnabled NOTIFY changed)
    Q_PROPERTY(bool zvcloudEnabled MEMBER zvcloudEnabled NOTIFY changed)
    Q_PROPERTY(bool upgradeEnabled MEMBER upgradeEnabled NOTIFY changed)
    Q_PROPERTY(bool feedbackEnabled MEMBER feedbackEnabled NOTIFY changed)
    Q_PROPERTY(QStringList customPrinterList MEMBER customPrinterList NOTIFY changed)
    Q_PROPERTY(QString customPrinterTypeName MEMBER customPrinterTypeName NOTIFY changed)

public:
    QString softwareName = "Vesta Box";
    QString softwareVersion = QCoreApplication::applicationVersion();
    QString softwareLogo = "qrc:/zizevaduv/res/LOGO.png";
    QString translateContext = "VestaBox";
    bool wifiEnabled = true;
    bool logEnabled = true;
    bool aboutUsEnabled = true;
    bool userManualEnabled = false;
    bool zvcloudEnabled = false;
    bool upgradeEnabled = false;
    bool feedbackEnabled = false;
    QString feedbackUrl;
    QStringList customPrinterList;
    QString customPrinterTypeName;

signals:
    void changed();
};

}  // namespace orbit_kernel
