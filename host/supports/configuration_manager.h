#pragma once

#include "host/kernel/service.h"
#include "host/supports/common_setting.h"

namespace orbit_kernel {

/// The support settings in force. Once support mode has been entered, it keeps the support API's settings file up
/// to date with them. `SupportConfigController` loads the profiles into its record.
class ConfigurationManager : public QObject, public zvkernel::Service<ConfigurationManager> {
    Q_OBJECT

public:
    ConfigurationManager();

    CommonSetting& setting() { return m_setting; }

    /// Makes the settings those of the named printer, and writes the settings file.
    void createSupportData(const QString& printerName);
    /// Sends `curSupportDataChanged`.
    void initCurSupportType() { emit curSupportDataChanged(&m_setting); }

    /// In mm. It is the user's, whichever profile is current.
    float fHeightFromPlatform() const { return m_height; }
    void setHeightFromPlatform(float height);

    /// "ProSupport/Temp.json" in the user's data folder.
    const QString& settingsPath() const { return m_settingsPath; }
    void setSettingsPath(const QString& path) { m_settingsPath = path; }
    /// Tells the user when it fails.
    bool writeSettingsFile();

signals:
    void curSupportDataChanged(orbit_kernel::CommonSetting* setting);
    void heightChanged();
    void printerRequested(const QString& printerName);

private:
    void keepFileCurrent();

    CommonSetting m_setting;
    float m_height = 6;
    QString m_settingsPath;
    bool m_fileInUse = false;
};

}  // namespace orbit_kernel
