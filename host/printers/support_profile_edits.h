#pragma once

#include "host/printers/support_profile_file.h"

namespace orbit_kernel {

/// The user's edits of the support profiles, kept in one file beyond the program. The edits of a profile are the
/// values that differ from the profile as it was read, under the profile's name, so that a profile that is read
/// anew with other values keeps only what the user changed. The file is replaced whole or not at all.
class SupportProfileEdits {
public:
    /// Reads the file at `path`, which need not exist. A damaged one is reported, set aside under another name and
    /// counts as empty. One that cannot be read is reported and left as it is: nothing is written over it, so that no
    /// edit in it is lost.
    void load(const QString& path);

    /// `profile` with the edits kept for its name.
    SupportProfile applied(const SupportProfile& profile) const;

    /// Keeps `values` as the edited form of `profile`. When the file cannot be written, it and the edits kept stay as
    /// they were, and the user is told, once for a row of failures.
    bool keep(const SupportProfile& profile, const SupportProfile& values);
    /// Forgets the edits of the profile of that name, as `keep` does.
    bool drop(const QString& name);

private:
    bool write(const QMap<QString, SupportProfile>& edits);

    QString m_path;
    QMap<QString, SupportProfile> m_edits;  ///< by the profile's name
    bool m_mayWrite = true;
    bool m_failing = false;
};

}  // namespace orbit_kernel
