// The printer and resin profiles and the support profiles, each read from the same bytes: as an exported resin
// profile file, as the store of the user's printers and profiles, and as a support profile. What is accepted is
// stored as the readers' callers store it, and must read back the same.

#include <QJsonArray>
#include <cstdint>
#include <cstdlib>

#include "fuzz/kit/input_file.h"
#include "fuzz/kit/qt_target.h"
#include "host/files/user_files.h"
#include "host/printers/catalogue.h"
#include "host/printers/resin_library.h"
#include "host/printers/support_profile_file.h"

using namespace orbit_kernel;

namespace {

template <class Read>
void forEachSound(const QJsonValue& list, Read read) {
    for (const QJsonValue entry : list.toArray()) {
        try {
            read(entry.toObject());
        } catch (const UserError&) {
        }
    }
}

void readResinProfiles(const QString& path, const QString& again) {
    QJsonObject json;
    try {
        json = readJsonFile(path);
    } catch (const UserError&) {
        return;
    }
    ResinLibrary library;
    const auto adopt = [&](const QJsonObject& entry) {
        const ResinProfile profile = usableProfileFrom(entry);
        const ResinProfile stored = library.adopt(profile);
        if (stored.values != profile.values || !library.find(stored)) std::abort();
    };
    forEachSound(json["resinProfiles"], adopt);  // an exported file
    forEachSound(json["profiles"], adopt);       // the store
    forEachSound(json["printers"], [&](const QJsonObject& entry) {
        const PrinterSetup setup = printerSetupFrom(entry);
        if (printerSetupFrom(toJson(setup)) != setup) std::abort();
    });

    QJsonArray stored;
    for (const ResinProfile& profile : library.own) stored << toJson(profile);
    if (!writeJsonFile(again, {{"resinProfiles", stored}})) std::abort();
    const QJsonArray read = readJsonFile(again)["resinProfiles"].toArray();
    if (read.size() != stored.size()) std::abort();
    for (int i = 0; i < read.size(); ++i) {
        if (usableProfileFrom(read[i].toObject()) != library.own[i]) std::abort();
    }
}

void readAsSupportProfile(const QString& path, const QString& again) {
    SupportProfile profile;
    try {
        profile = readSupportProfile(path);
    } catch (const UserError&) {
        return;
    }
    if (!writeSmallFile(again, supportProfileText(profile)) || readSupportProfile(again) != profile) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceQt();
    const QString path = QString::fromStdString(fuzz::inputFile({data, size}, "profile"));
    const QString again = QString::fromStdString(fuzz::scratchPath("profile-again"));
    readResinProfiles(path, again);
    readAsSupportProfile(path, again);
    return 0;
}
