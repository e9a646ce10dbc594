#include "host/files/user_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>

#include "foundation/files/atomic_file.h"

namespace orbit_kernel {
namespace {

constexpr qint64 kLargestSmallFile = 16 << 20;  // bytes

}  // namespace

QString writeFailureText(const QString& path) {
    return QCoreApplication::translate("UserFiles",
                                       "Could not write \"%1\". The folder may be read-only or the disk full.")
        .arg(path);
}

QString openFailureText(const QString& path, const QString& reason) {
    return QCoreApplication::translate("UserFiles", "Could not open \"%1\". %2")
        .arg(QFileInfo(path).fileName(), reason);
}

QString unusedPath(const QString& folder, const QString& stem, const QString& suffix) {
    QString path = QDir(folder).filePath(stem + '.' + suffix);
    for (int number = 2; QFileInfo::exists(path); ++number) {
        path = QDir(folder).filePath(stem + " (" + QString::number(number) + ")." + suffix);
    }
    return path;
}

QByteArray readSmallFile(const QString& path) {
    const auto unreadable = [] {
        return UnreadableFile(QCoreApplication::translate("UserFiles", "The file cannot be read."));
    };
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) throw unreadable();
    requireUndamaged(file.size() <= kLargestSmallFile);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw unreadable();
    return bytes;
}

QJsonObject readJsonFile(const QString& path) {
    const QJsonDocument document = QJsonDocument::fromJson(readSmallFile(path));
    requireUndamaged(document.isObject());
    return document.object();
}

bool writeSmallFile(const QString& path, const QByteArray& bytes) {
    return writeFileAtomically(QFile::encodeName(path).toStdString(), bytes.toStdString());
}

bool writeJsonFile(const QString& path, const QJsonObject& object) {
    return writeSmallFile(path, QJsonDocument(object).toJson());
}

void requireUndamaged(bool sound) {
    if (!sound) throw UserError(QCoreApplication::translate("UserFiles", "The file is damaged or of another kind."));
}

}  // namespace orbit_kernel
