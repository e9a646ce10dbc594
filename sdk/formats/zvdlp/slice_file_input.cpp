#include "sdk/formats/zvdlp/slice_file_input.h"

#include "sdk/formats/checksum/byte_order.h"
#include "sdk/formats/checksum/check_sum.h"

namespace zvdlp {

int SliceFileInput::readFile(const std::string& path, const std::function<void(SliceFileInput&)>& readContent) {
    if (CheckSum::instance().checkFileSum(path) < 0) return kUnreadable;
    try {
        SliceFileInput input(path);
        readContent(input);
        return 0;
    } catch (const Refusal&) {
        return kUnreadable;
    }
}

SliceFileInput::SliceFileInput(const std::string& path) : stream(path, std::ios::binary | std::ios::ate) {
    const std::streamoff end = stream.tellg();
    if (end < 0) throw Refusal();
    fileSize = end;
    seek(0);
}

void SliceFileInput::seek(std::uint64_t position) {
    if (position > fileSize || !stream.seekg(static_cast<std::streamoff>(position))) throw Refusal();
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
    if (size > fileSize - offset) throw Refusal();
}

void SliceFileInput::readInto(void* target, std::uint64_t size) {
    requireLeft(size);
    if (!stream.read(static_cast<char*>(target), static_cast<std::streamsize>(size))) throw Refusal();
    offset += size;
}

}  // namespace zvdlp
