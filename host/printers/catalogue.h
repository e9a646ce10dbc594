#pragma once

#include <QSize>
#include <QVector3D>
#include <optional>
#include <vector>

#include "host/printers/resin_profile.h"

namespace orbit_kernel {

struct PrinterScreen {
    QString label;
    QSize pixels;
    QVector3D platformSize;  ///< mm
};

/// One entry of data/catalogue.json.
struct PrinterModel {
    QString name;
    QString series;
    QString picture;      ///< a URL for QML
    int fileVersion = 4;  ///< of its slice files
    bool mirror = false;
    std::vector<PrinterScreen> screens;  ///< more than one where the buyer has a choice
    std::vector<ResinProfile> profiles;

    bool storesWholeSeconds() const { return fileVersion == 3; }
};

const std::vector<PrinterModel>& printerCatalogue();
/// Null for a name that is not in the catalogue.
const PrinterModel* findPrinterModel(const QString& name);

/// A printer as the user has set it up.
struct PrinterSetup {
    const PrinterModel* model = nullptr;
    int screenIndex = 0;
    std::optional<ResinProfile> profile;  ///< the chosen one, with the values as edited

    const PrinterScreen& screen() const { return model->screens[screenIndex]; }
    bool operator==(const PrinterSetup&) const = default;
};

QJsonObject toJson(const PrinterSetup& setup);

// These throw `UserError` for what is damaged or names an unknown printer. Values come back normalised for the printer.
PrinterSetup printerSetupFrom(const QJsonObject& json);
ResinProfile usableProfileFrom(const QJsonObject& json);

}  // namespace orbit_kernel
