#include "printer_link/websocket/save_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

/// Not the file's size: the part of the temporary file that has not arrived yet takes no space.
qint64 bytesOnDisk(const QString& path) {
    constexpr qint64 kStatBlockBytes = 512;
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_blocks * kStatBlockBytes : 0;
}

/// Asks the file system itself: the mount table, where QStorageInfo looks first, need not list it (a chroot).
qint64 bytesFree(const QString& folder) {
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0) return 0;
    return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}

/// Has the device hold what was written to the file or folder at `path`.
bool synced(const QString& path, int openFlags) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), openFlags | O_CLOEXEC);
    if (descriptor < 0) return false;
    int result = 0;
    do {
        result = ::fsync(descriptor);
    } while (result != 0 && errno == EINTR);
    ::close(descriptor);
    return result == 0;
}

}  // namespace

QString SaveFolder::reducedName(const QString& requested) {
    return requested.mid(std::max(requested.lastIndexOf('/'), requested.lastIndexOf('\\')) + 1);
}

bool SaveFolder::isUsableName(const QString& name) {
    // In any case, since the folder may lie on a file system that ignores it.
    const bool isTemporary = name.compare(QLatin1String(kTemporaryName), Qt::CaseInsensitive) == 0;
    return !name.isEmpty() && name != "." && name != ".." && !isTemporary && !name.contains(QChar::Null);
}

bool SaveFolder::enter() const { return !m_path.isEmpty() && QDir::setCurrent(m_path); }

QFileInfoList SaveFolder::oldPrintFiles() const {
    return QDir(m_path).entryInfoList({"*.zvdlp", "*.zvline", "*.bak"}, QDir::Files | QDir::CaseSensitive);
}

qint64 SaveFolder::roomForUpload() const {
    qint64 room = bytesFree(m_path) + bytesOnDisk(pathOf(kTemporaryName));
    for (const QFileInfo& file : oldPrintFiles()) room += bytesOnDisk(file.filePath());
    return room;
}

bool SaveFolder::publishAs(const QString& name) const {
    const QString temporary = pathOf(kTemporaryName);
    if (!synced(temporary, O_RDONLY)) return false;
    // QFile::rename refuses to replace a file.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(pathOf(name)).constData()) != 0) {
        return false;
    }
    synced(m_path, O_RDONLY | O_DIRECTORY);  // the file is in place either way
    return true;
}
