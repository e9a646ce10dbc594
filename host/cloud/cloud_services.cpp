#include "host/cloud/cloud_services.h"

namespace zvkernel {

void AccountService::login(const QString&, const QString&) {
    emit loginFailed(tr("This edition has no cloud service."));
}

void AccountService::logout() {
    m_userId.clear();
    m_userName.clear();
    emit userChanged();
}

void UpgradeService::checkUpgradeable() {
    QMetaObject::invokeMethod(this, &UpgradeService::checkFinished, Qt::QueuedConnection);
}

void UpgradeService::startDownloadInstaller() {
    QMetaObject::invokeMethod(
        this, [this] { emit downloadFinished(false, {}); }, Qt::QueuedConnection);
}

}  // namespace zvkernel
