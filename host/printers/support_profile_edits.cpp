#include "host/printers/support_profile_edits.h"

#include <QFileInfo>
#include <QJsonObject>

#include "host/files/user_files.h"
#include "host/kernel/folders.h"
#include "host/ui/kernel_ui.h"

namespace orbit_kernel {
namespace {

QMap<QString, SupportProfile> editsFrom(const QJsonObject& json) {
    QMap<QString, SupportProfile> edits;
    for (auto profile = json.begin(); profile != json.end(); ++profile) {
        requireUndamaged(profile.value().isObject());
        const QJsonObject values = profile.value().toObject();
        for (auto value = values.begin(); value != values.end(); ++value) {
            requireUndamaged(value.value().isString());
            edits[profile.key()][value.key()] = value.value().toString();
        }
    }
    return edits;
}

QJsonObject toJson(const QMap<QString, SupportProfile>& edits) {
    QJsonObject json;
    for (auto profile = edits.begin(); profile != edits.end(); ++profile) {
        QJsonObject values;
        for (auto value = profile->begin(); value != profile->end(); ++value) values[value.key()] = value.value();
        json[profile.key()] = values;
    }
    return json;
}

}  // namespace

void SupportProfileEdits::load(const QString& path, const QStringList& profiles, bool everyProfileRead) {
    m_path = path;
    m_edits.clear();
    m_unused.clear();
    m_behind = m_failing = false;
    m_mayWrite = true;
    if (!QFileInfo::exists(path)) return;
    try {
        const QMap<QString, SupportProfile> edits = editsFrom(readJsonFile(path));
        for (auto profile = edits.begin(); profile != edits.end(); ++profile) {
            (profiles.contains(profile.key()) ? m_edits : m_unused).insert(profile.key(), profile.value());
        }
        if (everyProfileRead && !m_unused.isEmpty()) {
            // Deleted or renamed while the program was closed: a later profile of that name starts afresh.
            m_unused.clear();
            m_behind = true;
            write(m_edits);
        }
    } catch (const UnreadableFile& error) {
        // It may hold every edit: left for the user to mend, and read at the next start.
        m_mayWrite = false;
        showMessage(openFailureText(path, error.what()));
    } catch (const UserError& error) {
        // Kept for whoever wants to look into it, and out of the way of the next save; or, failing that, not replaced.
        const QFileInfo file(path);
        m_mayWrite = QFile::rename(path, unusedPath(file.path(), file.completeBaseName() + " damaged", file.suffix()));
        showMessage(openFailureText(path, error.what()));
    }
}

SupportProfile SupportProfileEdits::applied(const SupportProfile& profile) const {
    SupportProfile edited = profile;
    const SupportProfile edits = m_edits.value(profile.value(kSupportProfileName));
    for (auto it = edits.begin(); it != edits.end(); ++it) edited[it.key()] = it.value();
    return edited;
}

bool SupportProfileEdits::keep(const SupportProfile& profile, const SupportProfile& values) {
    SupportProfile changes;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!profile.contains(it.key()) || profile[it.key()] != it.value()) changes[it.key()] = it.value();
    }
    QMap<QString, SupportProfile> edits = m_edits;
    const QString name = profile.value(kSupportProfileName);
    if (changes.isEmpty()) {
        edits.remove(name);
    } else {
        edits[name] = changes;
    }
    return write(edits);
}

bool SupportProfileEdits::drop(const QString& name) {
    if (!m_edits.contains(name)) return true;
    QMap<QString, SupportProfile> edits = m_edits;
    edits.remove(name);
    return write(edits);
}

bool SupportProfileEdits::forget(const QString& name) {
    const bool inUse = m_edits.contains(name);
    const bool unused = m_unused.remove(name) > 0;
    if (!inUse && !unused && !m_behind) return true;
    QMap<QString, SupportProfile> edits = m_edits;
    edits.remove(name);
    m_behind = true;  // until the file is written
    const bool written = write(edits);
    m_edits = edits;
    return written;
}

bool SupportProfileEdits::write(const QMap<QString, SupportProfile>& edits) {
    if (edits == m_edits && !m_behind) return true;
    QMap<QString, SupportProfile> all = m_unused;
    for (auto profile = edits.begin(); profile != edits.end(); ++profile) all[profile.key()] = profile.value();
    const bool written = m_mayWrite && mkMutiDir(QFileInfo(m_path).path()) && writeJsonFile(m_path, toJson(all));
    if (written) {
        m_edits = edits;
        m_behind = false;
    }
    if (!written && !m_failing) showMessage(writeFailureText(m_path));
    m_failing = !written;
    return written;
}

}  // namespace orbit_kernel
