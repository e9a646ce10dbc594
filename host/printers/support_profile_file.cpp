#include "host/printers/support_profile_file.h"

#include "host/files/user_files.h"

namespace orbit_kernel {

SupportProfile readSupportProfile(const QString& path) {
    SupportProfile profile;
    for (const QString& line : QString::fromUtf8(readSmallFile(path)).split('\n')) {
        if (line.trimmed().isEmpty()) continue;
        requireUndamaged(line.contains('='));
        profile.insert(line.section('=', 0, 0), line.section('=', 1).trimmed());
    }
    requireUndamaged(!profile.value(kSupportProfileName).isEmpty());
    return profile;
}

QByteArray supportProfileText(const SupportProfile& profile) {
    QString text;
    for (const QString& key : profile.keys()) text += key + '=' + profile[key] + '\n';
    return text.toUtf8();
}

}  // namespace orbit_kernel
