#include "host/printers/support_config_controller.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <optional>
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

constexpr char kSuffix[] = "vbsupport";
constexpr const char* kName = kSupportProfileName;
constexpr char kBuiltIn[] = "bisDefault";
constexpr char kUsualProfile[] = "Column Support-Medium";

QString ownFolder() { return zvkernel::dataFolder() + "/SupportProfiles"; }
QString editsPath() { return ownFolder() + "/edits.json"; }

QFileInfoList filesIn(const QString& folder, const QString& suffix) {
    return QDir(folder).entryInfoList({"*." + suffix}, QDir::Files);
}

/// False when `folder` is there and cannot be listed, which `filesIn` does not tell from an empty one.
bool listable(const QString& folder) {
    std::error_code error;
    std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString(), error);
    return !error || !QFileInfo::exists(folder);
}

/// Answers the path written, or an empty one after telling the user why not.
QString writeProfile(const SupportProfile& profile, const QString& folder) {
    const QString path = unusedPath(folder, fileStemOf(profile[kName]), kSuffix);
    const bool written = mkMutiDir(folder) && writeSmallFile(path, supportProfileText(profile));
    if (!written) showMessage(writeFailureText(path));
    return written ? path : QString();
}

bool sameValue(const QString& a, const QString& b) {
    if (a == b) return true;
    bool aIsNumber = false, bIsNumber = false;
    const double x = a.toDouble(&aIsNumber), y = b.toDouble(&bIsNumber);
    return aIsNumber && bIsNumber && x == y;
}

bool sameValues(const SupportProfile& a, const SupportProfile& b) {
    if (a.keys() != b.keys()) return false;
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (!sameValue(it.value(), b.value(it.key()))) return false;
    }
    return true;
}

/// Asks for a folder, starting in the user's documents.
void askProfileFolder(const QString& title, std::function<void(const QString&)> chosen) {
    zvkernel::askFolder({title, QDir::homePath(), {}}, std::move(chosen));
}

}  // namespace

SupportConfigController::SupportConfigController() : m_printer(PrinterController::instance().currentPrinterName()) {
    CommonSetting& setting = ConfigurationManager::instance().setting();
    setting.setStore([this](const SupportProfile& values) { return keepEdits(values); });
    connect(&setting, &CommonSetting::changed, this, &SupportConfigController::valuesChanged);
    connect(&ConfigurationManager::instance(), &ConfigurationManager::heightChanged, this,
            &SupportConfigController::heightChanged);
    connect(&PrinterController::instance(), &PrinterController::currentChanged, this, [this] {
        const QString printer = PrinterController::instance().currentPrinterName();
        if (std::exchange(m_printer, printer) != printer) chooseForResin();
    });
}

SupportConfigController::~SupportConfigController() { ConfigurationManager::instance().setting().setStore({}); }

void SupportConfigController::loadProfiles() {
    m_profiles.clear();
    m_files.clear();
    QStringList names;
    bool everyRead = listable(ownFolder());
    if (!everyRead) {
        showMessage(openFailureText(
            ownFolder(), tr("The folder cannot be read, so the support configurations in it are not offered.")));
    }
    for (const QFileInfo& file : filesIn(":/support/default", "default") + filesIn(ownFolder(), kSuffix)) {
        try {
            m_profiles << readSupportProfile(file.filePath());
            m_files << file.filePath();
            names << m_profiles.back()[kName];
        } catch (const UserError& error) {
            everyRead = false;
            showMessage(openFailureText(file.filePath(), error.what()));
        }
    }
    m_edits.load(editsPath(), names, everyRead);
    chooseForResin();
}

QList<SupportProfile> SupportConfigController::offered() const {
    QList<SupportProfile> profiles;
    for (const SupportProfile& profile : m_profiles) {
        if (profile.value("frontPrinterName", m_printer) == m_printer) profiles << profile;
    }
    return profiles;
}

QStringList SupportConfigController::visSupports() const {
    QStringList names;
    for (const SupportProfile& profile : offered()) names << profile[kName];
    return names;
}

int SupportConfigController::curSupportType() const { return visSupports().indexOf(values()[kName]); }

void SupportConfigController::changeCurSupportType(int index) {
    if (index >= 0 && index < offered().size()) choose(offered().at(index));
}

bool SupportConfigController::bisDefaultSupportsChanged() const {
    return bisDefault() && !sameValues(values(), m_savedValues);
}

bool SupportConfigController::bisDefault() const { return values()[kBuiltIn] == "true"; }

void SupportConfigController::setfrontResinName(const QString& name) {
    if (std::exchange(m_resin, name) != name) chooseForResin();
}

void SupportConfigController::setfrontThickness(const QString& thickness) {
    if (std::exchange(m_thickness, thickness) != thickness) chooseForResin();
}

void SupportConfigController::choose(const SupportProfile& profile) {
    m_savedValues = profile;
    ConfigurationManager& configuration = ConfigurationManager::instance();
    configuration.setting().load(m_edits.applied(profile));
    configuration.initCurSupportType();  // so that the support mode and the panel take the new values
    emit curSupportTypeChanged();
}

std::optional<SupportProfile> SupportConfigController::currentAsRead() const {
    const int index = curSupportType();
    return index < 0 ? std::nullopt : std::optional(offered().at(index));
}

bool SupportConfigController::keepEdits(const SupportProfile& values) {
    const std::optional<SupportProfile> profile = currentAsRead();
    return profile && m_edits.keep(*profile, values);
}

void SupportConfigController::chooseForResin() {
    const QList<SupportProfile> profiles = offered();
    for (const SupportProfile& profile : profiles) {
        const bool fits = profile["frontResinName"] == m_resin && profile["frontThickness"] == m_thickness;
        if (fits && !m_resin.isEmpty()) return choose(profile);
    }
    const bool currentSuits = curSupportType() >= 0 && !values().contains("frontResinName");
    if (currentSuits) return emit curSupportTypeChanged();
    choose(profiles.value(std::max(0, visSupports().indexOf(kUsualProfile))));
}

void SupportConfigController::importText(const QString& folder) {
    for (const QFileInfo& file : filesIn(folder, kSuffix)) {
        try {
            adopt(readSupportProfile(file.filePath()));
        } catch (const UserError& error) {
            showMessage(openFailureText(file.filePath(), error.what()));
        }
    }
}

/// Nothing is replaced: where the name is taken by other values, it gets a number in brackets.
void SupportConfigController::adopt(SupportProfile profile) {
    const QString wanted = profile[kName];
    if (!m_profiles.contains(profile)) profile[kBuiltIn] = "false";
    for (int number = 2; !m_profiles.contains(profile) && isTaken(profile[kName]); ++number) {
        profile[kName] = wanted + " (" + QString::number(number) + ')';
    }
    if (!m_profiles.contains(profile)) {
        m_edits.forget(profile[kName]);  // those of a profile of that name that is gone
        const QString path = writeProfile(profile, ownFolder());
        if (path.isEmpty()) return;
        m_profiles << profile;
        m_files << path;
    }
    changeCurSupportType(visSupports().indexOf(profile[kName]));
}

void SupportConfigController::exportText(const QString& folder) {
    if (curSupportType() < 0 || writeProfile(values(), folder).isEmpty()) return;
    m_savedValues = values();
    emit valuesChanged();
}

bool SupportConfigController::isTaken(const QString& name) const {
    const auto hasName = [&name](const SupportProfile& held) { return held[kName] == name; };
    return std::ranges::any_of(m_profiles, hasName) || m_edits.awaits(name);
}

int SupportConfigController::indexOfCurrent() const {
    if (bisDefault()) return -1;
    for (int i = 0; i < m_profiles.size(); ++i) {
        if (m_profiles[i][kName] == values()[kName] && !m_files[i].startsWith(':')) return i;
    }
    return -1;
}

void SupportConfigController::resetProfileData() {
    const std::optional<SupportProfile> profile = currentAsRead();
    if (!profile) return;
    m_edits.drop(profile->value(kName));
    choose(*profile);
}

void SupportConfigController::removeSupportProfile() {
    const int index = indexOfCurrent();
    if (index < 0) return;
    const QString& file = m_files[index];
    if (!QFile::remove(file) && QFileInfo::exists(file)) return showMessage(writeFailureText(file));
    m_edits.forget(m_profiles[index][kName]);
    m_profiles.removeAt(index);
    m_files.removeAt(index);
    chooseForResin();
}

void SupportConfigController::renameProfileName(const QString& name) {
    const int index = indexOfCurrent();
    const QString wanted = name.trimmed();
    if (index < 0 || wanted.isEmpty() || isTaken(wanted)) return;
    SupportProfile renamed = values();
    renamed[kName] = wanted;
    m_edits.forget(wanted);  // those of a profile of that name that is gone
    const QString path = writeProfile(renamed, ownFolder());
    if (path.isEmpty()) return;
    if (const QString& earlier = m_files[index]; !QFile::remove(earlier) && QFileInfo::exists(earlier)) {
        QFile::remove(path);  // else the next start would offer both
        return showMessage(writeFailureText(earlier));
    }
    m_edits.forget(m_profiles[index][kName]);  // they are part of the renamed profile now
    m_profiles[index] = renamed;
    m_files[index] = path;
    choose(renamed);
}

void SupportConfigController::importSupportProfile() {
    askProfileFolder(tr("Import support configurations"), [this](const QString& folder) { importText(folder); });
}

void SupportConfigController::exportCurSupportProfile() {
    askProfileFolder(tr("Export support configuration"), [this](const QString& folder) {
        if (curSupportType() < 0 || writeProfile(values(), folder).isEmpty()) return;
        m_savedValues = values();
        zvkernel::IoManager::instance().noteSaved(folder);  // where the message's link leads
        emit valuesChanged();
        emit saveProfileResult(/*isSingle=*/true);
    });
}

void SupportConfigController::exportAllSupportProfiles() {
    askProfileFolder(tr("Export all support configurations"), [this](const QString& folder) {
        for (const SupportProfile& profile : offered()) {
            const bool current = profile[kName] == values()[kName];
            if (writeProfile(current ? values() : m_edits.applied(profile), folder).isEmpty()) return;
        }
        m_savedValues = values();
        zvkernel::IoManager::instance().noteSaved(folder);
        emit valuesChanged();
        emit saveProfileResult(/*isSingle=*/false);
    });
}

}  // namespace orbit_kernel
