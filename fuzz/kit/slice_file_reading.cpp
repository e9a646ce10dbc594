#include "fuzz/kit/slice_file_reading.h"

#include <fstream>
#include <numeric>

#include "fuzz/kit/input_file.h"
#include "sdk/formats/checksum/byte_order.h"
#include "sdk/formats/checksum/check_sum.h"

namespace fuzz {
namespace {

constexpr std::size_t kSumBytes = 4;

void storeRightChecksum(const std::string& path, std::size_t fileBytes) {
    const zvdlp::CheckSum& sums = zvdlp::CheckSum::instance();
    std::string magic;
    int subVersion = 0;
    zvdlp::CheckSum::EnumCheckSumType type = zvdlp::CheckSum::None;
    if (fileBytes < kSumBytes || sums.getFileVersionInfo(path, magic, subVersion, type) != zvdlp::CheckSum::kOk ||
        type == zvdlp::CheckSum::None) {
        return;
    }
    const std::int32_t sum = zvdlp::bigEndian(static_cast<std::int32_t>(sums.getFileSum(path.c_str())));
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(fileBytes - kSumBytes));
    file.write(reinterpret_cast<const char*>(&sum), sizeof sum);
}

}  // namespace

int readSliceFile(SerializerBase& codec, std::span<const std::uint8_t> bytes, const ItemBytes& itemBytes) {
    const std::string path = inputFile(bytes, "input.zvdlp");
    storeRightChecksum(path, bytes.size());

    volatile unsigned char seen = 0;
    const auto receive = [&](void* data, SerializerBase::DataInfo* info) {
        const auto* first = static_cast<const unsigned char*>(data);
        seen = std::accumulate(first, first + itemBytes(*info), static_cast<unsigned char>(seen));
        if (info->codecOwnsData == 0) delete[] first;
    };
    const bool interrupt = false;
    return codec.deserialization(path, interrupt, receive, {});
}

}  // namespace fuzz
