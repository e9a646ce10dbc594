#include "plugins/support/cache/point_file.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iostream>

#include "foundation/files/atomic_file.h"

namespace {

constexpr int kManualOuterMask = 33282;

QVector3D vectorFrom(const QJsonValue& json) {
    return QVector3D(json["x"].toDouble(), json["y"].toDouble(), json["z"].toDouble());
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

    QJsonParseError error;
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
        normals.push_back(vectorFrom(point["Normal"]));
        points.push_back(vectorFrom(point["Pos"]));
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
