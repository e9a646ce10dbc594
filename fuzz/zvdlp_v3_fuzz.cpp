// A version 3 slice file of any bytes, read as a printer would take its items.

#include <cstdint>

#include "fuzz/kit/slice_file_reading.h"
#include "sdk/formats/zvdlp/v3/zvdlp_serializer.h"

namespace {

using Info = qel::ZvdlpSerializer::DataInfo;

std::uint64_t itemBytes(const SerializerBase::DataInfo& info) {
    switch (info.dataType) {
        case Info::PreviewFirst:
        case Info::PreviewSecond:
        case Info::PreviewThird:
            return info.size * sizeof(std::uint16_t);
        case Info::AllLayerBigArea:
            return info.size * sizeof(std::uint32_t);
        default:
            return info.size;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readSliceFile(*qel::ZvdlpSerializer::Create(), {data, size}, itemBytes);
    return 0;
}
