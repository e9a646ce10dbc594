#pragma once

#include <QString>
#include <QVector3D>
#include <vector>

namespace supportbay {

/// Appends "Pos" and "Normal" of each object in a support-point file. False, with a warning, when the file cannot be
/// opened or is no JSON array; the generator's `null` for no points is an empty list. A point with a number beyond
/// the range of a float is left out, with a warning.
bool readPointFile(const QString& path, std::vector<QVector3D>& points, std::vector<QVector3D>& normals);

/// Writes them all as manual points, or deletes the file when there are none. False leaves the old file as it was.
bool writePointFile(const QString& path, const std::vector<QVector3D>& points, const std::vector<QVector3D>& normals);

}  // namespace supportbay
