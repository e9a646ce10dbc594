#include "host/project/project_file.h"

#include <zlib.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <bit>
#include <cmath>

#include "foundation/files/atomic_file.h"
#include "host/files/user_files.h"

namespace orbit_kernel {
namespace {

using viewkit_core::Progressor;
using zvkernel::ModelNDataPtr;

static_assert(std::endian::native == std::endian::little && sizeof(QVector3D) == 3 * sizeof(float),
              "meshes are stored as they lie in memory");

constexpr std::string_view kSignature = "ZV3DPRJ1";
constexpr float kReadingShare = 0.3f;  // of the progress; the rest goes into the picking trees

class Output {
public:
    explicit Output(const QString& path) : m_file(QFile::encodeName(path).toStdString()) {}

    template <class Range>
    void write(const Range& values) {
        const std::size_t size = std::size(values) * sizeof *std::data(values);
        if (size == 0) return;
        m_sum = crc32_z(m_sum, reinterpret_cast<const Bytef*>(std::data(values)), size);
        m_file.write(std::data(values), size);
    }

    bool commit() {
        write(std::array{m_sum});
        return m_file.commit();
    }

private:
    AtomicFile m_file;
    std::uint32_t m_sum = 0;
};

class Input {
public:
    explicit Input(const QString& path) : m_file(path) {
        if (!QFileInfo(path).isFile() || !m_file.open(QIODevice::ReadOnly)) {
            throw UserError(QCoreApplication::translate("Project", "The file cannot be read."));
        }
    }

    /// Allocates only what the file can fill.
    template <class Value>
    std::vector<Value> read(qint64 count) {
        const qint64 size = count * qint64{sizeof(Value)};
        requireUndamaged(count >= 0 && size <= m_file.size() - m_file.pos());
        if (count == 0) return {};
        std::vector<Value> values(count);
        requireUndamaged(m_file.read(reinterpret_cast<char*>(values.data()), size) == size);
        m_sum = crc32_z(m_sum, reinterpret_cast<const Bytef*>(values.data()), size);
        return values;
    }

    QByteArray readBytes(qint64 count) {
        requireUndamaged(count <= INT_MAX / 2);
        return {read<char>(count).data(), static_cast<int>(count)};
    }

    void checkEnd() {
        const std::uint32_t sum = m_sum;
        requireUndamaged(read<std::uint32_t>(1).front() == sum && m_file.atEnd());
    }

private:
    QFile m_file;
    std::uint32_t m_sum = 0;
};

void stopIfAsked(const Progressor& progressor) {
    if (progressor.interrupt()) throw UserError("stopped");
}

bool isFinite(const QVector3D& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

QJsonArray toJson(const QVector3D& v) { return {v.x(), v.y(), v.z()}; }

QVector3D vectorFrom(const QJsonValue& json) {
    const QVector3D v(json[0].toDouble(NAN), json[1].toDouble(NAN), json[2].toDouble(NAN));
    requireUndamaged(isFinite(v));
    return v;
}

/// The shapes of a file in their order, in which an origin comes before the shape that was made from it.
class ShapeTable {
public:
    std::vector<ModelNDataPtr> shapes;

    QJsonObject describe(const QString& name, const ModelNDataPtr& data, const Placement& placement) {
        return {{"name", name},
                {"shape", indexOf(data)},
                {"position", toJson(placement.position)},
                {"angles", toJson(placement.angles)},
                {"scale", toJson(placement.scale)}};
    }

    ProjectModel modelFrom(const QJsonValue& json) const {
        const int shape = json["shape"].toInt(-1);
        requireUndamaged(shape >= 0 && shape < std::ssize(shapes));
        const Placement placement{vectorFrom(json["position"]), vectorFrom(json["angles"]), vectorFrom(json["scale"])};
        return {json["name"].toString(), shapes[shape], placement, json["visible"].toBool(true),
                json["transparent"].toBool()};
    }

    const QJsonArray& descriptions() const { return m_descriptions; }

private:
    int indexOf(const ModelNDataPtr& data) {
        const auto known = std::ranges::find(shapes, data);
        if (known != shapes.end()) return static_cast<int>(known - shapes.begin());

        QJsonObject json{{"name", data->name},
                         {"fileName", data->fileName},
                         {"type", data->type},
                         {"vertices", static_cast<qint64>(data->mesh->vertices.size())},
                         {"faces", static_cast<qint64>(data->mesh->faces.size())}};
        if (const auto& origin = data->origin) {
            json["origin"] = describe(origin->name, origin->data, origin->placement);
            json["supportPoints"] = origin->supportPoints.size();
        }
        m_descriptions << json;
        shapes.push_back(data);
        return m_descriptions.size() - 1;
    }

    QJsonArray m_descriptions;
};

struct StoredShape {
    QJsonValue description;
    TriMeshPtr mesh;
    QByteArray supportPoints;
};

StoredShape readShape(const QJsonValue& description, Input& input) {
    const auto mesh = std::make_shared<hostmesh::TriMesh>();
    mesh->vertices = input.read<QVector3D>(description["vertices"].toInt(-1));
    mesh->faces = input.read<hostmesh::TriMesh::Face>(description["faces"].toInt(-1));
    const auto hasCorners = [&](const auto& face) { return std::ranges::max(face) < mesh->vertices.size(); };
    requireUndamaged(!mesh->faces.empty() && std::ranges::all_of(mesh->faces, hasCorners) &&
                     std::ranges::all_of(mesh->vertices, isFinite));
    return {description, mesh, input.readBytes(description["supportPoints"].toInt())};
}

ModelNDataPtr createShape(const StoredShape& stored, const ShapeTable& earlier) {
    const QJsonValue& json = stored.description;
    zvkernel::ModelCreateInput input{stored.mesh, json["fileName"].toString(), json["name"].toString(),
                                     json["type"].toInt()};
    if (json["origin"].isObject()) {
        const ProjectModel origin = earlier.modelFrom(json["origin"]);
        input.origin = {origin.name, origin.data, origin.placement, stored.supportPoints};
    }
    return zvkernel::createModelNData(std::move(input), nullptr, {.dumplicate = false, .toCenter = false});
}

}  // namespace

void writeProject(const QString& path, const ProjectContent& content, Progressor& progressor) {
    ShapeTable table;
    QJsonArray models;
    for (const ProjectModel& model : content.models) {
        QJsonObject json = table.describe(model.name, model.data, model.placement);
        json["visible"] = model.visible;
        json["transparent"] = model.transparent;
        models << json;
    }
    QJsonObject head{{"shapes", table.descriptions()}, {"models", models}};
    if (content.printer) head["printer"] = toJson(*content.printer);
    if (content.supportHeight) head["supportHeight"] = *content.supportHeight;
    const QByteArray text = QJsonDocument(head).toJson(QJsonDocument::Compact);

    Output output(path);
    output.write(kSignature);
    output.write(std::array{static_cast<std::uint32_t>(text.size())});
    output.write(text);
    for (std::size_t i = 0; i < table.shapes.size(); ++i) {
        const zvkernel::ModelNData& shape = *table.shapes[i];
        output.write(shape.mesh->vertices);
        output.write(shape.mesh->faces);
        if (shape.origin) output.write(shape.origin->supportPoints);
        progressor.progress(static_cast<float>(i + 1) / static_cast<float>(table.shapes.size()));
        stopIfAsked(progressor);
    }
    if (!output.commit()) throw UserError(writeFailureText(path));
}

ProjectContent readProject(const QString& path, Progressor& progressor) {
    Input input(path);
    requireUndamaged(input.readBytes(kSignature.size()).toStdString() == kSignature);
    const QJsonObject head = QJsonDocument::fromJson(input.readBytes(input.read<std::uint32_t>(1).front())).object();
    requireUndamaged(head["shapes"].isArray() && head["models"].isArray());

    std::vector<StoredShape> stored;
    for (const QJsonValue description : head["shapes"].toArray()) {
        stopIfAsked(progressor);
        stored.push_back(readShape(description, input));
    }
    input.checkEnd();

    ShapeTable table;
    for (const StoredShape& shape : stored) {
        progressor.progress(std::lerp(kReadingShare, 1.0f, static_cast<float>(table.shapes.size()) / stored.size()));
        stopIfAsked(progressor);
        table.shapes.push_back(createShape(shape, table));
    }

    ProjectContent content;
    for (const QJsonValue model : head["models"].toArray()) content.models.push_back(table.modelFrom(model));
    if (head.contains("supportHeight")) {
        const double height = head["supportHeight"].toDouble(-1);
        requireUndamaged(std::isfinite(height) && height >= 0);
        content.supportHeight = static_cast<float>(height);
    }
    try {
        if (head.contains("printer")) content.printer = printerSetupFrom(head["printer"].toObject());
    } catch (const UserError& error) {
        content.printerFailure = error.what();
    }
    return content;
}

}  // namespace orbit_kernel
