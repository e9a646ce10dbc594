#include "plugins/support/cache/point_file.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>

#include "foundation/files/atomic_file.h"

namespace supportbay {

namespace {

constexpr int kManualOuterMask = 33282;

/// Nothing where a coordinate lies beyond the range of a float.
std::optional<QVector3D> vectorFrom(const QJsonValue& json) {
    const double x = json["x"].toDouble(), y = json["y"].toDouble(), z = json["z"].toDouble();
    const auto fits = [](double value) { return std::abs(value) <= std::numeric_limits<float>::max(); };
    if (!fits(x) || !fits(y) || !fits(z)) return std::nullopt;
    return QVector3D(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

QJsonObject toJson(const QVector3D& v) { return {{"x", v.x()}, {"y", v.y()}, {"z", v.z()}}; }

}  // namespace

bool readPointFile(const QString& path, std::vector<QVector3D>& points, std::vector<QVector3D>& normals) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "Failed to open file:" << path;
        return false;
    }
    const QByteArray text = file.readAll();
    if (text.trimmed() == "null") return true;

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        std::cerr << "JSON parsing error:" << error.errorString().toStdString() << '\n';
    }
    if (!document.isArray()) {
        qWarning() << "Document is not an array";
        return false;
    }
    for (const QJsonValue point : document.array()) {
        if (!point.isObject()) continue;
        const std::optional<QVector3D> normal = vectorFrom(point["Normal"]), position = vectorFrom(point["Pos"]);
        if (!normal || !position) {
            qWarning() << "A support point lies beyond reach in" << path;
            continue;
        }
        normals.push_back(*normal);
        points.push_back(*position);
    }
    return true;
}

bool writePointFile(const QString& path, const std::vector<QVector3D>& points, const std::vector<QVector3D>& normals) {
    QJsonArray list;
    for (std::size_t i = 0; i < std::min(points.size(), normals.size()); ++i) {
        list << QJsonObject{{"Normal", toJson(normals[i])},  {"Pos", toJson(points[i])}, {"isAutoFlag", false},
                            {"outerMask", kManualOuterMask}, {"successFlag", true},      {"upThick", -points[i].z()}};
    }
    if (list.isEmpty()) return QFile::remove(path) || !QFile::exists(path);

    AtomicFile file(QFile::encodeName(path).toStdString());
    if (!file.good()) {
        qWarning() << "Failed to open file for writing:" << path;
        return false;
    }
    const QByteArray text = QJsonDocument(list).toJson(QJsonDocument::Indented);
    if (!file.write(text.constData(), text.size()) || !file.commit()) {
        qWarning() << "Failed to write to file:" << path;
        return false;
    }
    qDebug() << "Successfully wrote to file:" << path;
    return true;
}

}  // namespace supportbay
