#include "sdk/formats/plugin/format_plugin_format_serializer.h"

#include <stdexcept>

#include "driver/exception_base.h"
#include "model/model_base.h"

namespace qel {
namespace {

/// A plug-in's own exception needs the plug-in's code, and unwinding may close the library: only its text gets out.
template <class Call>
auto withOwnExceptions(Call call) {
    try {
        return call();
    } catch (const std::exception& error) {
        throw std::runtime_error(error.what());
    } catch (const ExceptionBase& error) {
        throw std::runtime_error(error.message());
    } catch (...) {
        throw std::runtime_error("unknown exception in a format plug-in");
    }
}

FVector3D pointAt(const float (&xyz)[3]) { return {xyz[0], xyz[1], xyz[2]}; }

std::unique_ptr<ModelBase> readModel(FormatPluginBase& reader, int number) {
    auto model = std::make_unique<ModelBase>();
    const std::int64_t count = reader.triangleCount(number);
    for (std::int64_t index = 0; index < count; ++index) {
        const auto [corners] = reader.triangle(number, index);
        model->mesh.triangle(pointAt(corners[0]), pointAt(corners[1]), pointAt(corners[2]));
    }
    return model;
}

}  // namespace

FormatPluginFormatSerializer::FormatPluginFormatSerializer(const std::string& libraryPath, ExtraDataBase* request)
    : FormatSerializerBase(nullptr, request),
      library(libraryPath),
      object(withOwnExceptions([this] { return newObject(); })) {}

std::shared_ptr<FormatPluginFormatSerializer> FormatPluginFormatSerializer::Create(const std::string& libraryPath,
                                                                                   ExtraDataBase* request) {
    return std::make_shared<FormatPluginFormatSerializer>(libraryPath, request);
}

std::unique_ptr<FormatPluginBase> FormatPluginFormatSerializer::newObject() const {
    const auto getObject = reinterpret_cast<FormatPluginBase* (*)()>(library.symbol("getObject"));
    return std::unique_ptr<FormatPluginBase>(getObject ? getObject() : nullptr);
}

std::vector<std::string> FormatPluginFormatSerializer::suffixs() {
    if (!object) return {};
    return withOwnExceptions([this] { return object->suffixs(); });
}

int FormatPluginFormatSerializer::deserializer(std::shared_ptr<ProjectInfo> project, const std::string& path) {
    if (!object) return -1;
    return withOwnExceptions([&] {
        const auto reader = newObject();
        if (!reader) return -1;
        reader->open(path);
        for (int number = 0; number < reader->modelCount(); ++number) {
            project->appendTempModel(readModel(*reader, number).release());
        }
        return 0;
    });
}

}  // namespace qel
