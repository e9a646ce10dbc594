#pragma once

#include <QStringList>

#include "host/printers/catalogue.h"

namespace orbit_kernel {

/// The catalogue's resin profiles and the user's own. A profile is known by printer, name and thickness.
/// Returned pointers last until `own` changes.
struct ResinLibrary {
    std::vector<ResinProfile> own;

    /// The catalogue's come first.
    std::vector<const ResinProfile*> profilesOf(const QString& printer) const;
    QStringList names(const QString& printer) const;
    /// Thinnest first.
    QStringList thicknesses(const QString& printer, const QString& name) const;

    /// The stored profile with the printer, name and thickness of `like`, or null.
    const ResinProfile* find(const ResinProfile& like) const;
    ResinProfile* findOwn(const ResinProfile& like);
    /// Null only when the printer has no resin of that name.
    const ResinProfile* nearest(const QString& printer, const QString& name, double thickness) const;

    /// Stores a profile from outside and returns it as stored. Nothing is replaced: where its name is taken by other
    /// values, it gets a number in brackets.
    ResinProfile adopt(ResinProfile profile);
};

}  // namespace orbit_kernel
