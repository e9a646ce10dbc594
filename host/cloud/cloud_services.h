#pragma once

#include <QObject>
#include <QVariantList>

// This edition has no cloud. These objects define what the cloud dialogs talk to, and answer as a service would
// that knows no account, no update and no model. They never use the network.
namespace zvkernel {

class AccountService : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString userId MEMBER m_userId NOTIFY userChanged)
    Q_PROPERTY(QString userName MEMBER m_userName NOTIFY userChanged)

public:
    Q_INVOKABLE void login(const QString& account, const QString& password);
    Q_INVOKABLE void logout();

signals:
    void userChanged();
    void loginFailed(const QString& reason);

private:
    QString m_userId;
    QString m_userName;
};

class UpgradeService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool autoCheck MEMBER m_autoCheck NOTIFY changed)
    Q_PROPERTY(bool upgradeable MEMBER m_upgradeable NOTIFY changed)
    Q_PROPERTY(QString skippedVersion MEMBER m_skippedVersion NOTIFY changed)
    Q_PROPERTY(QString onlineVersion MEMBER m_onlineVersion NOTIFY changed)
    Q_PROPERTY(QString onlineVersionName MEMBER m_onlineVersionName NOTIFY changed)
    Q_PROPERTY(QString onlineDescription MEMBER m_onlineDescription NOTIFY changed)
    Q_PROPERTY(QString onlineDownloadUrl MEMBER m_onlineDownloadUrl NOTIFY changed)

public:
    Q_INVOKABLE void checkUpgradeable();
    Q_INVOKABLE void startDownloadInstaller();

signals:
    void changed();
    void checkFinished();
    void downloadProgress(double bytesPerSecond, double bytesReceived, double bytesTotal);
    void downloadFinished(bool succeeded, const QString& installerPath);

private:
    bool m_autoCheck = false;
    bool m_upgradeable = false;
    QString m_skippedVersion;
    QString m_onlineVersion;
    QString m_onlineVersionName;
    QString m_onlineDescription;
    QString m_onlineDownloadUrl;
};

class ResinProfilesService : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void CheckPrinterResinUpdatable() { emit profileIsLatest(); }
    Q_INVOKABLE void syncPrinterProfile() { emit profileIsLatest(); }

signals:
    void profileIsLatest();
    void savesecuss();
    void canUpdateProfile();
};

/// `zvkernel_zvcloud`.
class CloudServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* accountService READ accountService CONSTANT)
    Q_PROPERTY(QObject* upgradeService READ upgradeService CONSTANT)
    Q_PROPERTY(QObject* resinProfilesSrvice READ resinProfilesSrvice CONSTANT)
    /// The paths of the library's models, and of those that were downloaded.
    Q_PROPERTY(QStringList libraryModels MEMBER m_libraryModels NOTIFY modelsChanged)
    Q_PROPERTY(QStringList downloads MEMBER m_downloads NOTIFY modelsChanged)
    Q_PROPERTY(QString webUrl MEMBER m_webUrl CONSTANT)

public:
    QObject* accountService() { return &m_account; }
    QObject* upgradeService() { return &m_upgrade; }
    QObject* resinProfilesSrvice() { return &m_resinProfiles; }

signals:
    void modelsChanged();

private:
    AccountService m_account;
    UpgradeService m_upgrade;
    ResinProfilesService m_resinProfiles;
    QStringList m_libraryModels;
    QStringList m_downloads;
    QString m_webUrl;
};

}  // namespace zvkernel
