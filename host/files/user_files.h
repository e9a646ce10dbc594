#pragma once

#include <QJsonObject>
#include <stdexcept>

namespace orbit_kernel {

/// A failure whose text is meant for the user. The job executor shows it.
struct UserError : std::runtime_error {
    explicit UserError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// A file that is there and cannot be read: without permission, or a folder in its place. Unlike a damaged one, it
/// may be whole.
struct UnreadableFile : UserError {
    using UserError::UserError;
};

/// What the user is told when `path` could not be written, or opened for `reason`.
QString writeFailureText(const QString& path);
QString openFailureText(const QString& path, const QString& reason);

/// `folder`/`stem`.`suffix`, or else with the first number in brackets that names no file yet.
QString unusedPath(const QString& folder, const QString& stem, const QString& suffix);

/// The whole of a small file. Both throw `UnreadableFile` when it cannot be read, and `UserError` when it is damaged.
QByteArray readSmallFile(const QString& path);
QJsonObject readJsonFile(const QString& path);

/// False leaves an earlier file as it was.
bool writeSmallFile(const QString& path, const QByteArray& bytes);
bool writeJsonFile(const QString& path, const QJsonObject& object);

/// Throws `UserError` unless `sound`.
void requireUndamaged(bool sound);

}  // namespace orbit_kernel
