// The formats that the SDK knows by itself.

#include "sdk/formats/format_manager.h"
#include "sdk/formats/png/png_format_serializer.h"
#include "sdk/formats/stl/stl_formt_serializer.h"
#include "sdk/formats/zvdlp/v3/zvdlp_format_serializer.h"
#include "sdk/formats/zvdlp/v4/zvdlp_v4_format_serializer.h"

namespace qel {

FormatManager::Factory FormatManager::SerializerCreate(std::string suffix) {
    static const std::unordered_map<std::string, Factory> registry = {
        {"png", PngFormatSerializer::Create},
        {"stl", StlFormtSerializer::Create},
        {"zvdlp", ZvdlpFormatSerializer::Create},
        {"zvdlpv4", ZvdlpV4FormatSerializer::Create},
    };
    suffixToLower(suffix);
    const auto entry = registry.find(suffix);
    return entry == registry.end() ? Factory() : entry->second;
}

}  // namespace qel
