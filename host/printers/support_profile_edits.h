#pragma once

#include "host/printers/support_profile_file.h"

namespace orbit_kernel {

/// The user's edits of the support profiles, kept in one file beyond the program. The edits of a profile are the
/// values that differ from the profile as it was read, under the profile's name, so that a profile that is read
/// anew with other values keeps only what the user changed. The file is replaced whole or not at all.
class SupportProfileEdits {
public:
    /// Reads the file at `path`, which need not exist, and takes the edits of the `profiles` there are by name. Those
    /// of a profile that is not there are dropped, from the file too, when `everyProfileRead`: it was deleted or
    /// renamed meanwhile. Otherwise they may be of a profile that could not be read, and stay in the file unused until
    /// a profile of that name comes. A damaged file is reported, set aside under another name and counts as empty.
    /// One that cannot be read is reported and left as it is: nothing is written over it, so that no edit in it is
    /// lost.
    void load(const QString& path, const QStringList& profiles, bool everyProfileRead);

    /// Whether edits are kept under `name` for a profile that could not be read. Until it comes, no other profile
    /// may take the name, which would take the edits too.
    bool awaits(const QString& name) const { return m_unused.contains(name); }

    /// `profile` with the edits kept for its name.
    SupportProfile applied(const SupportProfile& profile) const;

    /// Keeps `values` as the edited form of `profile`. When the file cannot be written, it and the edits kept stay as
    /// they were, and the user is told, once for a row of failures.
    bool keep(const SupportProfile& profile, const SupportProfile& values);
    /// Forgets the edits of the profile of that name, as `keep` does.
    bool drop(const QString& name);
    /// Forgets the edits kept under `name` at once, those in the file too unless it cannot be written: for a profile
    /// that is gone, and before a new one takes the name. A file that cannot be written keeps them until the next
    /// write, or the next start, which does not give them to a profile that is not there.
    bool forget(const QString& name);

private:
    bool write(const QMap<QString, SupportProfile>& edits);

    QString m_path;
    QMap<QString, SupportProfile> m_edits;   ///< by the profile's name
    QMap<QString, SupportProfile> m_unused;  ///< in the file, of profiles that are not there
    bool m_behind = false;                   ///< the file may hold edits that are forgotten
    bool m_mayWrite = true;
    bool m_failing = false;
};

}  // namespace orbit_kernel
