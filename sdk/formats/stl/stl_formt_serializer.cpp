#include "sdk/formats/stl/stl_formt_serializer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "model/model_base.h"
#include "sdk/formats/stl/stl_serializer.h"

namespace qel {
namespace {

constexpr std::uint64_t kCornersPerPull = 999;

std::uint64_t cornerCount(const ModelBase& model) { return model.getVertexIndexCount(VertexElement::AnyStatus); }

}  // namespace

StlFormtSerializer::SerializerRecord::SerializerRecord(std::shared_ptr<ProjectInfo> source)
    : Record(std::move(source)) {
    if (!project) throw std::runtime_error("project is null");
    for (const ModelBase* model : project->models()) total += cornerCount(*model);
}

auto StlFormtSerializer::SerializerRecord::Create(std::shared_ptr<ProjectInfo> source)
    -> std::shared_ptr<SerializerRecord> {
    return std::make_shared<SerializerRecord>(std::move(source));
}

ModelBase* StlFormtSerializer::SerializerRecord::modelData() {
    const std::vector<ModelBase*> models = project->models();
    for (; modelIndex < models.size(); ++modelIndex, delivered = 0) {
        if (delivered < cornerCount(*models[modelIndex])) return models[modelIndex];
    }
    return nullptr;
}

StlFormtSerializer::DeserializerRecord::DeserializerRecord(std::shared_ptr<ProjectInfo> target, const std::string& path)
    : Record(std::move(target)), model(std::make_unique<ModelBase>(path)) {
    if (!project) throw std::runtime_error("project is null");
}

StlFormtSerializer::DeserializerRecord::~DeserializerRecord() = default;

auto StlFormtSerializer::DeserializerRecord::Create(std::shared_ptr<ProjectInfo> target, const std::string& path)
    -> std::shared_ptr<DeserializerRecord> {
    return std::make_shared<DeserializerRecord>(std::move(target), path);
}

void StlFormtSerializer::DeserializerRecord::modelPushToProject() {
    if (model) project->appendTempModel(model.release());
}

std::shared_ptr<FormatSerializerBase> StlFormtSerializer::Create(ExtraDataBase* request) {
    return std::make_shared<StlFormtSerializer>(StlSerializer::Create(), request);
}

int StlFormtSerializer::serializer(std::shared_ptr<ProjectInfo> project, const std::string& path) {
    const auto record = SerializerRecord::Create(std::move(project));
    return codec->serialization(path, interruptFlag(),
                                [&](SerializerBase::DataInfo* info) { return dataSerializer(info, record); });
}

void* StlFormtSerializer::dataSerializer(SerializerBase::DataInfo* info, const std::shared_ptr<Record>& record) {
    auto& item = pulledItem<StlSerializer::DataInfo>(info);
    auto& write = pulledRecord<SerializerRecord>(record);
    const ModelBase* model = write.modelData();
    if (!model) return nullptr;

    item.dataType = StlSerializer::kTriangles;
    item.codecOwnsData = 1;
    item.size = std::min(cornerCount(*model) - write.delivered, kCornersPerPull);
    item.offset = model->getOffset();

    auto corners = std::make_unique<FVector3D[]>(item.size);
    for (std::uint64_t first = 0; first < item.size; first += 3) {
        const auto vertices = model->getTriangle((write.delivered + first) / 3);
        for (std::size_t i = 0; i < 3; ++i) corners[first + i] = model->getVertex(vertices[i]);
    }
    write.lastChunk = item.size;
    write.delivered += write.lastChunk;
    write.deliveredInAll += write.lastChunk;
    progress(static_cast<float>(write.deliveredInAll) / static_cast<float>(write.total));
    return corners.release();
}

int StlFormtSerializer::deserializer(std::shared_ptr<ProjectInfo> project, const std::string& path) {
    const auto record = DeserializerRecord::Create(std::move(project), path);
    const int result = codec->deserialization(
        path, interruptFlag(),
        [&](void* data, SerializerBase::DataInfo* info) { dataDeserializer(data, info, record); },
        [this](float fraction) { progress(fraction); });
    if (result != 0) return result;
    // The store drops triangles with a corner that is not finite; a file of nothing else describes no model.
    if (record->modelData()->mesh.triangleSize() == 0) return StlSerializer::kBadData;
    record->modelPushToProject();
    return 0;
}

void StlFormtSerializer::dataDeserializer(void* data, SerializerBase::DataInfo* info,
                                          const std::shared_ptr<Record>& record) {
    if (!info || !data) return;
    const ItemBuffer<FVector3D> corners(static_cast<FVector3D*>(data), {.owned = info->codecOwnsData == 0});
    ModelBase& model = *pulledRecord<DeserializerRecord>(record).modelData();
    if (info->dataType == StlSerializer::kTriangles) model.mesh.triangles({corners.get(), info->size});
}

}  // namespace qel
