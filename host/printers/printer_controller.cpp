#include "host/printers/printer_controller.h"

#include <utility>

#include "host/scene/space_manager.h"
#include "host/settings/build_info.h"
#include "host/ui/kernel_ui.h"

namespace orbit_kernel {

PrinterController::PrinterController() {
    connect(&m_slicerPara, &SlicerPara::edited, this, &PrinterController::takeEdits);
    connect(this, &PrinterController::currentChanged, this, &PrinterController::displayChanged);
    load();
    showCurrent();
}

std::optional<PrinterSetup> PrinterController::currentSetup() const {
    return m_current >= 0 ? std::optional(m_printers[m_current]) : std::nullopt;
}

void PrinterController::adoptSetup(const PrinterSetup& setup) {
    select(*setup.model, setup.screenIndex);
    if (setup.profile && setup.profile != m_printers[m_current].profile) {
        keepEdits();
        m_printers[m_current].profile = m_library.adopt(*setup.profile);
    }
    emit visualPrintersChanged();
    publish();
}

QStringList PrinterController::visualPrinters() const {
    QStringList names;
    for (const PrinterSetup& printer : m_printers) names << printer.model->name;
    return names;
}

void PrinterController::loadQmlPrinters() {
    emit visualPrintersChanged();
    if (!m_loadFailure.isEmpty()) showMessage(std::exchange(m_loadFailure, {}));
}

void PrinterController::addPrinter(const QString& name) {
    const PrinterModel* model = findPrinterModel(name);
    if (!model || model->screens.empty()) return;
    const int lastScreen = static_cast<int>(model->screens.size()) - 1;
    adoptSetup({model, std::clamp(m_screenSize, 0, lastScreen), std::nullopt});
}

void PrinterController::removePrinter(const QString& name) {
    const int index = visualPrinters().indexOf(name);
    if (index < 0) return;
    keepEdits();
    m_printers.erase(m_printers.begin() + index);
    if (m_current > index || m_current == std::ssize(m_printers)) --m_current;
    m_showsUsageScale = false;
    emit visualPrintersChanged();
    publish();
}

void PrinterController::changeHeatMap(const QString& workingLifes, const QString& name) {
    m_showsUsageScale = !workingLifes.isEmpty();
    const int index = visualPrinters().indexOf(name);
    if (index < 0 || index == m_current) return emit currentChanged();
    keepEdits();
    m_current = index;
    publish();
}

QString PrinterController::currentPrinterName() const {
    return m_current >= 0 ? m_printers[m_current].model->name : QString();
}

QString PrinterController::currentPrinterImagePath() const {
    return m_current >= 0 ? m_printers[m_current].model->picture : QString();
}

void PrinterController::filterPrinters(const QString& filter) {
    const QString series = filter.section('|', 0, 0).section('=', 1);
    const QString part = filter.section('|', 1).section('=', 1);
    const QStringList& custom = BuildInfo::instance().customPrinterList;

    m_offered.clear();
    m_offeredWithScreens.clear();
    for (const PrinterModel& model : printerCatalogue()) {
        const bool listed = custom.isEmpty() ? model.series == series : custom.contains(model.name);
        if (!listed || (part != "*" && !model.name.contains(part, Qt::CaseInsensitive))) continue;
        (model.screens.size() > 1 ? m_offeredWithScreens : m_offered) << model.name;
    }
    emit catalogueChanged();
}

QVariantMap PrinterController::getPrinterInfo(const QString& name) const {
    const PrinterModel* model = findPrinterModel(name);
    if (!model) return {};
    QStringList labels;
    for (const PrinterScreen& screen : model->screens) labels << screen.label;
    const PrinterScreen& screen = model->screens[std::clamp(m_screenSize, 0, labels.size() - 1)];
    return {{"imgSrc", model->picture},
            {"sizeX", QString::number(screen.platformSize.x())},
            {"sizeY", QString::number(screen.platformSize.y())},
            {"sizeZ", QString::number(screen.platformSize.z())},
            {"resolutionX", screen.pixels.width()},
            {"resolutionY", screen.pixels.height()},
            {"size_resolution", labels},
            {"added", visualPrinters().contains(name)}};
}

void PrinterController::select(const PrinterModel& model, int screenIndex) {
    keepEdits();
    if (!visualPrinters().contains(model.name)) m_printers.push_back({&model, 0, std::nullopt});
    m_current = visualPrinters().indexOf(model.name);
    m_printers[m_current].screenIndex = screenIndex;
}

void PrinterController::showCurrent() {
    PrintSetup scene;
    if (const auto setup = currentSetup()) {
        const ResinProfile& shown = *profileOrFirst();
        scene = {setup->model->name, setup->screen().platformSize, shown.thickness.toFloat()};
        m_slicerPara.show(shown.values, shown.thickness.toDouble(), setup->model->storesWholeSeconds());
    } else {
        m_slicerPara.show({}, scene.layerHeight, /*wholeSeconds=*/false);
    }
    SpaceManager::instance().setPrintSetup(scene);
}

void PrinterController::publish() {
    showCurrent();
    store();
    emit currentChanged();
    emit valuesChanged();
}

}  // namespace orbit_kernel
