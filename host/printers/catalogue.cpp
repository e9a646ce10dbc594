#include "host/printers/catalogue.h"

#include <QCoreApplication>
#include <QJsonArray>

#include "host/files/user_files.h"

// The macro must be used outside any namespace.
static void linkPrinterResources() { Q_INIT_RESOURCE(printers); }

namespace orbit_kernel {
namespace {

PrinterScreen screenFrom(const QJsonObject& json) {
    const QJsonArray pixels = json["pixels"].toArray();
    const QJsonArray size = json["platform"].toArray();
    return {json["label"].toString(),
            {pixels[0].toInt(), pixels[1].toInt()},
            QVector3D(size[0].toDouble(), size[1].toDouble(), size[2].toDouble())};
}

/// A resin lists its exposure for each thickness, and the other values where they differ from the usual ones.
void addProfiles(PrinterModel& printer, const QJsonObject& resin, double exposureFactor) {
    const QJsonObject exposures = resin["exposures"].toObject();
    for (const QString& thickness : exposures.keys()) {
        QJsonObject json = toJson(ResinProfile{printer.name, {}, thickness, {}});
        for (const QString& key : resin.keys()) json[key] = resin[key];

        ResinProfile profile = resinProfileFrom(json);
        profile.values.exposureTime = exposures[thickness].toDouble() * exposureFactor;
        profile.values.firstExposureTime *= exposureFactor;
        profile.values = normalised(profile.values, printer.storesWholeSeconds());
        printer.profiles.push_back(profile);
    }
}

std::vector<PrinterModel> readCatalogue() {
    linkPrinterResources();
    const QJsonObject catalogue = readJsonFile(":/printers/catalogue.json");
    std::vector<PrinterModel> printers;
    for (const QJsonValue entry : catalogue["printers"].toArray()) {
        PrinterModel& printer = printers.emplace_back();
        printer.name = entry["name"].toString();
        printer.series = entry["series"].toString();
        printer.picture = "qrc:/printers/" + entry["picture"].toString();
        printer.fileVersion = entry["fileVersion"].toInt();
        printer.mirror = entry["mirror"].toBool();
        for (const QJsonValue screen : entry["screens"].toArray()) {
            printer.screens.push_back(screenFrom(screen.toObject()));
        }
        for (const QJsonValue resin : catalogue["resins"][entry["resins"].toString()].toArray()) {
            addProfiles(printer, resin.toObject(), entry["exposureFactor"].toDouble(1));
        }
    }
    return printers;
}

const PrinterModel& knownModel(const QString& name) {
    requireUndamaged(!name.isEmpty());
    if (const PrinterModel* model = findPrinterModel(name)) return *model;
    throw UserError(QCoreApplication::translate("PrinterController", "The printer \"%1\" is not known.").arg(name));
}

}  // namespace

const std::vector<PrinterModel>& printerCatalogue() {
    static const std::vector<PrinterModel> printers = readCatalogue();
    return printers;
}

const PrinterModel* findPrinterModel(const QString& name) {
    const auto model = std::ranges::find(printerCatalogue(), name, &PrinterModel::name);
    return model != printerCatalogue().end() ? &*model : nullptr;
}

QJsonObject toJson(const PrinterSetup& setup) {
    QJsonObject json{{"name", setup.model->name}, {"screen", setup.screenIndex}};
    if (setup.profile) json["profile"] = toJson(*setup.profile);
    return json;
}

PrinterSetup printerSetupFrom(const QJsonObject& json) {
    PrinterSetup setup{&knownModel(json["name"].toString()), json["screen"].toInt(-1), std::nullopt};
    requireUndamaged(setup.screenIndex >= 0 && setup.screenIndex < std::ssize(setup.model->screens));
    if (json.contains("profile")) {
        setup.profile = usableProfileFrom(json["profile"].toObject());
        requireUndamaged(setup.profile->printer == setup.model->name);
    }
    return setup;
}

ResinProfile usableProfileFrom(const QJsonObject& json) {
    ResinProfile profile = resinProfileFrom(json);
    profile.values = normalised(profile.values, knownModel(profile.printer).storesWholeSeconds());
    return profile;
}

}  // namespace orbit_kernel
