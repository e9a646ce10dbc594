#include <QDir>
#include <QJsonArray>
#include <utility>

#include "host/files/commands.h"
#include "host/files/io_manager.h"
#include "host/files/user_files.h"
#include "host/kernel/folders.h"
#include "host/printers/printer_controller.h"
#include "host/ui/file_dialogs.h"
#include "host/ui/kernel_ui.h"

namespace orbit_kernel {
namespace {

constexpr char kSuffix[] = "vbresin";

QString storePath() { return zvkernel::dataFolder() + "/printers.json"; }

QString fileFilter() { return PrinterController::tr("Resin profiles") + " (*." + kSuffix + ')'; }

QString pathFor(const ResinProfile& profile, const QString& folder) {
    return unusedPath(folder, fileStemOf(profile.name) + ' ' + profile.thickness, kSuffix);
}

template <class Value>
QJsonArray toJsonArray(const std::vector<Value>& values) {
    QJsonArray array;
    for (const Value& value : values) array << toJson(value);
    return array;
}

/// Reads what is sound of a stored list, and notes when something was not.
template <class Take>
void salvage(const QJsonValue& list, bool& damaged, Take take) {
    damaged |= !list.isArray();
    for (const QJsonValue entry : list.toArray()) {
        try {
            take(entry.toObject());
        } catch (const UserError&) {
            damaged = true;
        }
    }
}

}  // namespace

void PrinterController::load() {
    if (!QFileInfo::exists(storePath())) return;
    QJsonObject stored;
    bool damaged = false;
    try {
        stored = readJsonFile(storePath());
    } catch (const UnreadableFile& error) {
        // It may be whole: left for the user to mend, and read at the next start.
        m_mayStore = false;
        m_loadFailure = openFailureText(storePath(), error.what());
        return;
    } catch (const UserError&) {
        damaged = true;
    }

    salvage(stored.value("profiles"), damaged,
            [&](const QJsonObject& json) { m_library.adopt(usableProfileFrom(json)); });
    salvage(stored.value("printers"), damaged, [&](const QJsonObject& json) {
        const PrinterSetup printer = printerSetupFrom(json);
        requireUndamaged(!visualPrinters().contains(printer.model->name));
        if (printer.profile && !m_library.find(*printer.profile)) m_library.adopt(*printer.profile);
        m_printers.push_back(printer);
    });
    if (!m_printers.empty()) m_current = std::max(0, visualPrinters().indexOf(stored.value("current").toString()));
    if (!damaged) return;

    const QString aside = unusedPath(zvkernel::dataFolder(), "printers damaged", "json");
    // What could not be salvaged stays in the file: set aside, or else not written over.
    m_mayStore = QFile::rename(storePath(), aside);
    const QString kept = m_mayStore ? aside : storePath();
    m_loadFailure = tr("Some stored printers or resin profiles are damaged. The file was kept as \"%1\".").arg(kept);
    if (m_mayStore) store();
}

void PrinterController::store() {
    const QJsonObject state{{"printers", toJsonArray(m_printers)},
                            {"current", currentPrinterName()},
                            {"profiles", toJsonArray(m_library.own)}};
    const bool failed = !m_mayStore || !mkMutiDir(zvkernel::dataFolder()) || !writeJsonFile(storePath(), state);
    // Once, not for every key that the user presses.
    if (!std::exchange(m_storeFailed, failed) && failed) showMessage(writeFailureText(storePath()));
}

void PrinterController::importProfile() {
    zvkernel::askOpenFile({tr("Import"), QDir::homePath(), fileFilter()},
                          [this](const QString& path) { importFile(path); });
}

void PrinterController::importFile(const QString& path) {
    std::vector<ResinProfile> imported;
    try {
        for (const QJsonValue entry : readJsonFile(path).value("resinProfiles").toArray()) {
            imported.push_back(usableProfileFrom(entry.toObject()));
        }
        requireUndamaged(!imported.empty());
    } catch (const UserError& error) {
        return showMessage(openFailureText(path, error.what()));
    }

    keepEdits();
    QString otherPrinter;
    for (const ResinProfile& profile : imported) {
        const ResinProfile stored = m_library.adopt(profile);
        if (stored.printer == currentPrinterName()) {
            m_printers[m_current].profile = stored;
        } else {
            otherPrinter = stored.printer;
        }
    }
    publish();
    if (!otherPrinter.isEmpty()) showMessage(tr("The profile was imported for the printer \"%1\".").arg(otherPrinter));
}

void PrinterController::importText(const QString& folder) {
    const QFileInfoList files = QDir(folder).entryInfoList({QString("*.") + kSuffix}, QDir::Files);
    if (files.isEmpty()) showMessage(tr("There is no resin profile in \"%1\".").arg(folder));
    for (const QFileInfo& file : files) importFile(file.filePath());
}

void PrinterController::exportProfile() {
    if (!profile()) return emit saveProfileResult(ExportFailed);
    zvkernel::askSaveFile({tr("Save As"), pathFor(*profile(), QDir::homePath()), fileFilter()},
                          [this, exported = *profile()](const QString& path) { exportFile(path, {exported}); });
}

void PrinterController::exportText(const QString& folder) {
    if (!profile()) return emit saveProfileResult(ExportFailed);
    exportFile(pathFor(*profile(), folder), {*profile()});
}

QString PrinterController::displayedPrinter() const {
    return visualPrinters().contains(m_displayedPrinter) ? m_displayedPrinter : visualPrinters().value(0);
}

void PrinterController::PrinterDisplaychanged(const QString& name) {
    m_displayedPrinter = name;
    emit displayChanged();
}

void PrinterController::exportJsonProfiles() {
    keepEdits();
    std::vector<ResinProfile> chosen;
    for (const ResinProfile* profile : m_library.profilesOf(displayedPrinter())) {
        if (m_namesToExport.contains(profile->name)) chosen.push_back(*profile);
    }
    if (chosen.empty()) return emit saveProfileResult(ExportFailed);
    zvkernel::askSaveFile({tr("Export"), unusedPath(QDir::homePath(), displayedPrinter(), kSuffix), fileFilter()},
                          [this, chosen](const QString& path) { exportFile(path, chosen); });
}

void PrinterController::exportFile(const QString& path, const std::vector<ResinProfile>& profiles) {
    if (!writeJsonFile(path, {{"resinProfiles", toJsonArray(profiles)}})) return emit saveProfileResult(ExportFailed);
    m_lastExported = profiles;
    zvkernel::IoManager::instance().noteSaved(path);
    emit valuesChanged();
    emit saveProfileResult(profiles.size() == 1 ? ExportedOne : ExportedSeveral);
}

}  // namespace orbit_kernel
