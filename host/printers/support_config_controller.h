#pragma once

#include "host/supports/configuration_manager.h"

namespace orbit_kernel {

/// The key=value lines of a support profile.
using SupportProfile = CommonSetting::Values;

/// "SupportConfigController": the support profiles on offer for the current printer, and which one is current.
/// The built-in ones are resources of the support plug-in; without it there are only imported ones.
class SupportConfigController : public QObject, public zvkernel::Service<SupportConfigController> {
    Q_OBJECT
    Q_PROPERTY(QStringList visSupports READ visSupports NOTIFY curSupportTypeChanged)
    /// -1 while there is no profile.
    Q_PROPERTY(int curSupportType READ curSupportType NOTIFY curSupportTypeChanged)
    Q_PROPERTY(bool bisDefault READ bisDefault NOTIFY curSupportTypeChanged)
    Q_PROPERTY(bool bisDefaultSupportsChanged READ bisDefaultSupportsChanged NOTIFY valuesChanged)

public:
    SupportConfigController();

    /// Reads the built-in profiles and the user's. Call it once the plug-ins are loaded.
    void loadProfiles();

    QStringList visSupports() const;
    int curSupportType() const;
    Q_INVOKABLE void changeCurSupportType(int index);
    bool bisDefault() const;

    /// The current profile as edited: the record of `ConfigurationManager`.
    static const SupportProfile& values() { return ConfigurationManager::instance().setting().values(); }
    /// A built-in profile has been edited, and the edits have not been exported.
    bool bisDefaultSupportsChanged() const { return bisDefault() && values() != m_savedValues; }

    /// When either changes, a profile that was made for this resin and thickness becomes current.
    Q_INVOKABLE void setfrontResinName(const QString& name);
    Q_INVOKABLE void setfrontThickness(const QString& thickness);

    /// Imports every support profile of the folder.
    Q_INVOKABLE void importText(const QString& folder);
    /// Writes the current profile, when there is one, into a new file of the folder.
    Q_INVOKABLE void exportText(const QString& folder);

signals:
    void curSupportTypeChanged();
    void valuesChanged();

private:
    QList<SupportProfile> offered() const;
    void choose(const SupportProfile& profile);
    void chooseForResin();
    void adopt(SupportProfile profile);

    QList<SupportProfile> m_profiles;
    SupportProfile m_savedValues;
    QString m_printer;
    QString m_resin;
    QString m_thickness;
};

}  // namespace orbit_kernel
