#include <utility>

#include "host/printers/printer_controller.h"
#include "host/ui/kernel_ui.h"

namespace orbit_kernel {
namespace {

constexpr double kUsualThickness = 0.05;  // mm

}  // namespace

const ResinProfile* PrinterController::profile() const {
    return m_current >= 0 && m_printers[m_current].profile ? &*m_printers[m_current].profile : nullptr;
}

const ResinProfile* PrinterController::profileOrFirst() const {
    return profile() ? profile() : m_library.nearest(currentPrinterName(), profiles().value(0), kUsualThickness);
}

int PrinterController::currentProfilesIndex() const { return profile() ? profiles().indexOf(profile()->name) : -1; }

QStringList PrinterController::thicknessLists() const {
    const ResinProfile* shown = profileOrFirst();
    return shown ? m_library.thicknesses(shown->printer, shown->name) : QStringList();
}

int PrinterController::curThincknessIndex() const {
    const ResinProfile* shown = profileOrFirst();
    return shown ? thicknessLists().indexOf(shown->thickness) : -1;
}

bool PrinterController::bisDefaultResinParamChanged() const {
    const ResinProfile* edited = profile();
    return edited && isProfileDefault(edited->name, edited->thickness) && *m_library.find(*edited) != *edited &&
           std::ranges::count(m_lastExported, *edited) == 0;
}

bool PrinterController::isProfilesDefault(const QString& name) const {
    return ResinLibrary().names(currentPrinterName()).contains(name);
}

bool PrinterController::isProfileDefault(const QString& name, const QString& thickness) const {
    return ResinLibrary().thicknesses(currentPrinterName(), name).contains(thickness);
}

void PrinterController::changeCurrentProfile(const QString& name, const QString& thickness) {
    keepEdits();
    const ResinProfile* chosen = m_library.nearest(currentPrinterName(), name, thickness.toDouble());
    if (chosen && (!profile() || chosen != m_library.find(*profile()))) choose(*chosen);
}

void PrinterController::changeThickness() {
    const ResinProfile* current = profile();
    if (!current || m_library.find(*current)) return;
    const QString name = profiles().contains(current->name) ? current->name : profiles().first();
    choose(*m_library.nearest(current->printer, name, current->thickness.toDouble()));
}

void PrinterController::CurrentProfilecheck() {
    keepEdits();
    if (const ResinProfile* shown = profileOrFirst()) choose(*shown);
}

void PrinterController::resetEditProfile() {
    if (profile()) choose(*m_library.find(*profile()));
}

void PrinterController::startAddProfile() {
    if (const ResinProfile* shown = profileOrFirst()) m_beingAdded = *shown;
}

void PrinterController::endAddProfile(const QString& name, double thickness) {
    std::optional<ResinProfile> added = std::exchange(m_beingAdded, {});
    if (!added || added->printer != currentPrinterName()) return;
    added->name = name.trimmed();
    added->thickness = thicknessText(thickness);
    if (added->name.isEmpty() || added->thickness.isEmpty()) return showMessage(tr("Input can not be empty"));
    if (m_library.find(*added)) return showMessage(tr("This name already exists"));
    choose(m_library.adopt(*added));
}

void PrinterController::renameProfile(const QString& name) {
    if (!profile() || !m_library.findOwn(*profile())) return;
    ResinProfile renamed = *profile();
    const QString earlier = std::exchange(renamed.name, name.trimmed());
    if (renamed.name == earlier) return;
    if (renamed.name.isEmpty()) return showMessage(tr("Input can not be empty"));
    if (profiles().contains(renamed.name)) return showMessage(tr("This name already exists"));

    for (ResinProfile& own : m_library.own) {
        if (own.printer == renamed.printer && own.name == earlier) own.name = renamed.name;
    }
    choose(renamed);
}

void PrinterController::removeProfiles(const QString& name) {
    for (const QString& thickness : m_library.thicknesses(currentPrinterName(), name)) removeProfile(name, thickness);
}

void PrinterController::removeProfile(const QString& name, const QString& thickness) {
    const ResinProfile* own = m_library.findOwn({currentPrinterName(), name, thickness, {}});
    if (!own) return;
    m_library.own.erase(m_library.own.begin() + (own - m_library.own.data()));
    changeThickness();
    publish();
}

void PrinterController::choose(const ResinProfile& profile) {
    m_printers[m_current].profile = ResinProfile(profile);
    publish();
}

void PrinterController::takeEdits(const ResinParameters& values) {
    if (!profileOrFirst()) return showCurrent();
    ResinProfile edited = *profileOrFirst();
    edited.values = normalised(values, m_printers[m_current].model->storesWholeSeconds());
    choose(edited);
}

void PrinterController::keepEdits() {
    if (ResinProfile* own = profile() ? m_library.findOwn(*profile()) : nullptr) own->values = profile()->values;
}

}  // namespace orbit_kernel
