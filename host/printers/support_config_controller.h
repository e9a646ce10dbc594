#pragma once

#include <optional>

#include "host/printers/support_profile_edits.h"
#include "host/supports/configuration_manager.h"

namespace orbit_kernel {

/// "SupportConfigController": the support profiles on offer for the current printer, and which one is current.
/// The built-in ones are resources of the support plug-in; without it there are only imported ones.
/// It is the store of the record of `ConfigurationManager`: what the record saves stays with its profile, also
/// beyond the program, until the profile is reset.
class SupportConfigController : public QObject, public zvkernel::Service<SupportConfigController> {
    Q_OBJECT
    Q_PROPERTY(QStringList visSupports READ visSupports NOTIFY curSupportTypeChanged)
    /// -1 while there is no profile.
    Q_PROPERTY(int curSupportType READ curSupportType NOTIFY curSupportTypeChanged)
    Q_PROPERTY(bool bisDefault READ bisDefault NOTIFY curSupportTypeChanged)
    Q_PROPERTY(bool bisDefaultSupportsChanged READ bisDefaultSupportsChanged NOTIFY valuesChanged)
    /// mm; that of `ConfigurationManager`.
    Q_PROPERTY(float fHeightFromPlatform READ fHeightFromPlatform WRITE setfHeightFromPlatform NOTIFY heightChanged)

public:
    SupportConfigController();
    ~SupportConfigController() override;
    SupportConfigController(const SupportConfigController&) = delete;
    SupportConfigController& operator=(const SupportConfigController&) = delete;
    SupportConfigController(SupportConfigController&&) = delete;
    SupportConfigController& operator=(SupportConfigController&&) = delete;

    /// Reads the built-in profiles and the user's. Call it once the plug-ins are loaded. A folder of the user's that
    /// cannot be listed is reported.
    void loadProfiles();

    QStringList visSupports() const;
    int curSupportType() const;
    Q_INVOKABLE void changeCurSupportType(int index);
    bool bisDefault() const;

    /// The current profile as edited: the record of `ConfigurationManager`.
    static const SupportProfile& values() { return ConfigurationManager::instance().setting().values(); }
    /// A built-in profile has been edited, and the edits have not been exported. A number written again in another
    /// form ("6" over "6.0") is no edit.
    bool bisDefaultSupportsChanged() const;

    /// When either changes, a profile that was made for this resin and thickness becomes current.
    Q_INVOKABLE void setfrontResinName(const QString& name);
    Q_INVOKABLE void setfrontThickness(const QString& thickness);

    static float fHeightFromPlatform() { return ConfigurationManager::instance().fHeightFromPlatform(); }
    static void setfHeightFromPlatform(float height) { ConfigurationManager::instance().setHeightFromPlatform(height); }

    /// Drops the edits of the current profile, the saved ones too.
    Q_INVOKABLE void resetProfileData();
    /// Deletes the current profile, its file and its saved edits, unless it is built in. A file that is gone already
    /// counts as deleted; one that stays keeps the profile.
    Q_INVOKABLE void removeSupportProfile();
    /// Renames the current profile, unless it is built in or the name is empty or taken. When its earlier file
    /// stays, the user is told and the profile keeps its name.
    Q_INVOKABLE void renameProfileName(const QString& name);
    /// These ask for the folder first, and write the profiles with the user's saved edits.
    Q_INVOKABLE void importSupportProfile();
    Q_INVOKABLE void exportCurSupportProfile();
    Q_INVOKABLE void exportAllSupportProfiles();

    /// Imports every support profile of the folder.
    Q_INVOKABLE void importText(const QString& folder);
    /// Writes the current profile, when there is one, into a new file of the folder.
    Q_INVOKABLE void exportText(const QString& folder);

signals:
    void curSupportTypeChanged();
    void valuesChanged();
    void heightChanged();
    /// After an export; `isSingle` when only the current profile was written.
    void saveProfileResult(bool isSingle);

private:
    QList<SupportProfile> offered() const;
    void choose(const SupportProfile& profile);
    /// Keeps the record's values as the edits of the current profile.
    bool keepEdits(const SupportProfile& values);
    /// The current profile as it was read, without the user's edits.
    std::optional<SupportProfile> currentAsRead() const;
    void chooseForResin();
    void adopt(SupportProfile profile);
    /// By a profile of any printer, or by the saved edits of one that could not be read: the saved edits and the
    /// files go by the name.
    bool isTaken(const QString& name) const;
    /// Of a profile of the user's, in the order of `m_profiles`; empty for a built-in one.
    int indexOfCurrent() const;

    QList<SupportProfile> m_profiles;
    QStringList m_files;  ///< where each of `m_profiles` was read from
    SupportProfileEdits m_edits;
    SupportProfile m_savedValues;
    QString m_printer;
    QString m_resin;
    QString m_thickness;
};

}  // namespace orbit_kernel
