#include "sdk/formats/zvdlp/slice_file_input.h"

#include "sdk/formats/checksum/byte_order.h"
#include "sdk/formats/checksum/check_sum.h"

namespace zvdlp {
namespace {

constexpr std::uint64_t kSumBytes = 4;

}  // namespace

int SliceFileInput::readFile(const std::string& path, const std::function<void(SliceFileInput&)>& readContent) {
    const CheckSum& sums = CheckSum::instance();
    std::string magic;
    int subVersion = 0;
    CheckSum::EnumCheckSumType sumType = CheckSum::None;
    if (sums.checkFileSum(path) < 0 || sums.getFileVersionInfo(path, magic, subVersion, sumType) < 0) {
        return kUnreadable;
    }
    try {
        // Nothing that the file describes may lie in its checksum.
        SliceFileInput input(path, sumType == CheckSum::None ? 0 : kSumBytes);
        readContent(input);
        return 0;
    } catch (const Refusal&) {
        return kUnreadable;
    }
}

SliceFileInput::SliceFileInput(const std::string& path, std::uint64_t trailerBytes)
    : stream(path, std::ios::binary | std::ios::ate) {
    const std::streamoff end = stream.tellg();
    if (end < 0 || static_cast<std::uint64_t>(end) < trailerBytes) throw Refusal();
    contentSize = static_cast<std::uint64_t>(end) - trailerBytes;
    seek(0);
}

void SliceFileInput::seek(std::uint64_t position) {
    if (position > contentSize || !stream.seekg(static_cast<std::streamoff>(position))) throw Refusal();
    offset = position;
}

SliceFileInput::Bytes SliceFileInput::read(std::uint64_t size) {
    requireLeft(size);
    Bytes bytes{std::make_unique<unsigned char[]>(size), size};
    readInto(bytes.data.get(), size);
    return bytes;
}

SliceFileInput::Bytes SliceFileInput::readCounted() { return read(bigEndian(readValue<std::uint32_t>())); }

void SliceFileInput::requireLeft(std::uint64_t size) const {
    if (size > contentSize - offset) throw Refusal();
}

void SliceFileInput::readInto(void* target, std::uint64_t size) {
    requireLeft(size);
    if (!stream.read(static_cast<char*>(target), static_cast<std::streamsize>(size))) throw Refusal();
    offset += size;
}

}  // namespace zvdlp
