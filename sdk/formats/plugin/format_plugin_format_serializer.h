#pragma once

#include "sdk/formats/format_serializer_base.h"
#include "sdk/formats/plugin/dynamic_library.h"
#include "sdk/formats/plugin/format_plugin_base.h"

namespace qel {

/// Reads files through a plug-in library; it cannot write. A library that offers no object has no name and no suffixes.
/// Whatever the plug-in throws comes out as a `std::runtime_error`.
class FormatPluginFormatSerializer : public FormatSerializerBase {
public:
    /// Throws `std::runtime_error` when the library cannot be loaded.
    FormatPluginFormatSerializer(const std::string& libraryPath, ExtraDataBase* request);
    static std::shared_ptr<FormatPluginFormatSerializer> Create(const std::string& libraryPath, ExtraDataBase* request);

    std::string formatName() override { return object ? "plugin_format" : ""; }
    std::vector<std::string> suffixs() override;

    int serializer(std::shared_ptr<ProjectInfo>, const std::string&) override { return -1; }
    /// The models have no name. Those finished before an exception stay in the project.
    int deserializer(std::shared_ptr<ProjectInfo> project, const std::string& path) override;

private:
    std::unique_ptr<FormatPluginBase> newObject() const;

    DynamicLibrary library;  // first, so that it is closed after its object has died
    std::shared_ptr<FormatPluginBase> object;
};

}  // namespace qel
