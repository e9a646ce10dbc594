#include "host/printers/resin_library.h"

#include <algorithm>
#include <cmath>

namespace orbit_kernel {
namespace {

bool haveSameKey(const ResinProfile& a, const ResinProfile& b) {
    return a.printer == b.printer && a.name == b.name && a.thickness == b.thickness;
}

}  // namespace

std::vector<const ResinProfile*> ResinLibrary::profilesOf(const QString& printer) const {
    std::vector<const ResinProfile*> profiles;
    if (const PrinterModel* model = findPrinterModel(printer)) {
        for (const ResinProfile& profile : model->profiles) profiles.push_back(&profile);
    }
    for (const ResinProfile& profile : own) {
        if (profile.printer == printer) profiles.push_back(&profile);
    }
    return profiles;
}

QStringList ResinLibrary::names(const QString& printer) const {
    QStringList names;
    for (const ResinProfile* profile : profilesOf(printer)) names << profile->name;
    names.removeDuplicates();
    return names;
}

QStringList ResinLibrary::thicknesses(const QString& printer, const QString& name) const {
    QStringList texts;
    for (const ResinProfile* profile : profilesOf(printer)) {
        if (profile->name == name) texts << profile->thickness;
    }
    texts.sort();  // all begin with "0."
    return texts;
}

const ResinProfile* ResinLibrary::find(const ResinProfile& like) const {
    for (const ResinProfile* profile : profilesOf(like.printer)) {
        if (haveSameKey(*profile, like)) return profile;
    }
    return nullptr;
}

ResinProfile* ResinLibrary::findOwn(const ResinProfile& like) {
    const auto found = std::ranges::find_if(own, [&](const ResinProfile& held) { return haveSameKey(held, like); });
    return found != own.end() ? &*found : nullptr;
}

const ResinProfile* ResinLibrary::nearest(const QString& printer, const QString& name, double thickness) const {
    const auto distance = [thickness](const ResinProfile* p) { return std::abs(p->thickness.toDouble() - thickness); };
    const ResinProfile* best = nullptr;
    for (const ResinProfile* profile : profilesOf(printer)) {
        if (profile->name == name && (!best || distance(profile) < distance(best))) best = profile;
    }
    return best;
}

ResinProfile ResinLibrary::adopt(ResinProfile profile) {
    const QString wanted = profile.name;
    for (int number = 2; const ResinProfile* held = find(profile); ++number) {
        if (*held == profile) return profile;
        profile.name = wanted + " (" + QString::number(number) + ')';
    }
    return own.emplace_back(std::move(profile));
}

}  // namespace orbit_kernel
