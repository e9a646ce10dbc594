#pragma once

#include "host/kernel/service.h"
#include "host/printers/resin_library.h"
#include "host/printers/slicer_para.h"

namespace orbit_kernel {

/// "PrinterController": the user's printers and resin profiles, which of them are current, and the catalogue.
/// Every change is stored at once and reaches the scene. Thicknesses are texts in mm.
///
/// `SlicerPara` edits a working copy of the current profile. The user's own profile takes the edits over at
/// `CurrentProfilecheck` and when another is chosen; a built-in one never changes.
class PrinterController : public QObject, public zvkernel::Service<PrinterController> {
    Q_OBJECT
    Q_PROPERTY(QStringList visualPrinters READ visualPrinters NOTIFY visualPrintersChanged)
    Q_PROPERTY(int currentVisualIndex MEMBER m_current NOTIFY currentChanged)
    Q_PROPERTY(bool isdispPlottingScale MEMBER m_showsUsageScale NOTIFY currentChanged)
    Q_PROPERTY(QStringList printerLists MEMBER m_offered NOTIFY catalogueChanged)
    /// The offered printers that come with a choice of screens, and the index of the screen to add one with.
    Q_PROPERTY(QStringList printerLists2 MEMBER m_offeredWithScreens NOTIFY catalogueChanged)
    Q_PROPERTY(int screenSize MEMBER m_screenSize NOTIFY screenSizeChanged)

    Q_PROPERTY(QStringList profiles READ profiles NOTIFY currentChanged)
    Q_PROPERTY(int currentProfilesIndex READ currentProfilesIndex NOTIFY currentChanged)
    /// Of the current resin, or of the first while none is chosen.
    Q_PROPERTY(QStringList thicknessLists READ thicknessLists NOTIFY currentChanged)
    Q_PROPERTY(int curThincknessIndex READ curThincknessIndex NOTIFY currentChanged)
    Q_PROPERTY(bool bisDefaultResinParamChanged READ bisDefaultResinParamChanged NOTIFY valuesChanged)

    Q_PROPERTY(QStringList PrinterDisplaylist READ visualPrinters NOTIFY visualPrintersChanged)
    Q_PROPERTY(QStringList ProfilesDisplaylist READ displayedProfiles NOTIFY displayChanged)

public:
    /// The values of `saveProfileResult`.
    enum ExportResult { ExportFailed, ExportedOne, ExportedSeveral };

    PrinterController();

    SlicerPara& slicerPara() { return m_slicerPara; }
    /// Empty while the user has no printer.
    std::optional<PrinterSetup> currentSetup() const;
    /// Makes a project's printer and profile current, and adds what the user does not have.
    void adoptSetup(const PrinterSetup& setup);

    // The printers, in printer_controller.cpp.
    QStringList visualPrinters() const;
    /// Announces the stored printers, and tells the user when they could not be read.
    Q_INVOKABLE void loadQmlPrinters();
    Q_INVOKABLE bool hasCachePrinters() const { return !m_printers.empty(); }
    Q_INVOKABLE void addPrinter(const QString& name);
    /// The user's profiles for it are kept.
    Q_INVOKABLE void removePrinter(const QString& name);
    /// Makes the printer current. The usage scale is shown for a device that has reported its `workingLifes`.
    Q_INVOKABLE void changeHeatMap(const QString& workingLifes, const QString& name);
    Q_INVOKABLE QString currentPrinterName() const;
    Q_INVOKABLE QString currentPrinterImagePath() const;
    Q_INVOKABLE QString convertToDisplayName(QString name) const { return name.replace('_', ' '); }
    /// `filter` is "serial=SERIES|name=PART", where "*" stands for any name.
    Q_INVOKABLE void filterPrinters(const QString& filter);
    Q_INVOKABLE QVariantMap getPrinterInfo(const QString& name) const;

    // The profiles, in printer_controller_profiles.cpp.
    QStringList profiles() const { return m_library.names(currentPrinterName()); }
    int currentProfilesIndex() const;
    QStringList thicknessLists() const;
    int curThincknessIndex() const;
    /// A built-in profile has been edited, and the edits have not been exported.
    bool bisDefaultResinParamChanged() const;
    Q_INVOKABLE bool isProfilesDefault(const QString& name) const;
    Q_INVOKABLE bool isProfileDefault(const QString& name, const QString& thickness) const;
    /// A resin that lacks the thickness is taken with its nearest.
    Q_INVOKABLE void changeCurrentProfile(const QString& name, const QString& thickness);
    /// Chooses another profile when the current one no longer exists.
    Q_INVOKABLE void changeThickness();
    Q_INVOKABLE void CurrentProfilecheck();
    Q_INVOKABLE void resetEditProfile();
    /// Takes the values that `endAddProfile` stores under a new name or thickness.
    Q_INVOKABLE void startAddProfile();
    Q_INVOKABLE void endAddProfile(const QString& name, double thickness);
    Q_INVOKABLE void renameProfile(const QString& name);
    Q_INVOKABLE void removeProfiles(const QString& name);
    Q_INVOKABLE void removeProfile(const QString& name, const QString& thickness);

    // Import and export, in printer_controller_files.cpp.
    Q_INVOKABLE void importProfile();
    Q_INVOKABLE void exportProfile();
    /// Takes all of a file's profiles or none, and tells the user of a failure.
    void importFile(const QString& path);
    /// Imports every profile file of the folder.
    Q_INVOKABLE void importText(const QString& folder);
    /// Writes the current profile into a new file of the folder.
    Q_INVOKABLE void exportText(const QString& folder);
    QStringList displayedProfiles() const { return m_library.names(displayedPrinter()); }
    Q_INVOKABLE void PrinterDisplaychanged(const QString& name);
    Q_INVOKABLE void JsonSelectProfilesClear() { m_namesToExport.clear(); }
    Q_INVOKABLE void addJsonSelectProfiles(const QString& name) { m_namesToExport << name; }
    Q_INVOKABLE void exportJsonProfiles();

signals:
    void visualPrintersChanged();
    /// The current printer or profile, or the lists to choose a profile from.
    void currentChanged();
    void valuesChanged();
    void catalogueChanged();
    void screenSizeChanged();
    void displayChanged();
    void saveProfileResult(int isSingle);

private:
    /// Null while none is chosen.
    const ResinProfile* profile() const;
    const ResinProfile* profileOrFirst() const;
    void select(const PrinterModel& model, int screenIndex);
    void choose(const ResinProfile& profile);
    void takeEdits(const ResinParameters& values);
    void keepEdits();
    void showCurrent();
    void publish();

    void load();
    void store();
    void exportFile(const QString& path, const std::vector<ResinProfile>& profiles);
    QString displayedPrinter() const;

    std::vector<PrinterSetup> m_printers;
    int m_current = -1;
    ResinLibrary m_library;
    SlicerPara m_slicerPara;
    std::optional<ResinProfile> m_beingAdded;
    std::vector<ResinProfile> m_lastExported;
    QString m_loadFailure;
    bool m_storeFailed = false;
    bool m_mayStore = true;  ///< false while the stored file must stay as it is

    bool m_showsUsageScale = false;
    QStringList m_offered;
    QStringList m_offeredWithScreens;
    int m_screenSize = 0;
    QString m_displayedPrinter;
    QStringList m_namesToExport;
};

}  // namespace orbit_kernel
