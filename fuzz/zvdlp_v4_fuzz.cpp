// A version 4 slice file of any bytes, read as a printer would take its items.

#include <cstdint>

#include "fuzz/kit/slice_file_reading.h"
#include "sdk/formats/zvdlp/v4/zvdlp_v4_serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto itemBytes = [](const SerializerBase::DataInfo& info) { return info.size; };
    fuzz::readSliceFile(*ZvdlpV4Serializer::Create(), {data, size}, itemBytes);
    return 0;
}
