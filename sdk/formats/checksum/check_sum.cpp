#include "sdk/formats/checksum/check_sum.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include "sdk/formats/checksum/byte_order.h"
#include "sdk/formats/checksum/file_position.h"

namespace zvdlp {
namespace {

using SumType = CheckSum::EnumCheckSumType;

constexpr std::size_t kHeadBytes = 15;
constexpr std::size_t kMagicOffset = 4;
constexpr std::size_t kSubVersionOffset = 13;
constexpr int kLastXorSubVersion = 2;
constexpr std::int64_t kSumBytes = 4;
constexpr std::int64_t kBlockBytes = 256 * 1024;
constexpr unsigned int kShortestZlibRun = 16;  // bytes; below this the call costs more than the table

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// Leaves the position at the start; negative when the file cannot be measured.
std::int64_t sizeOf(std::FILE* file) {
    if (fseekex(file, 0, SEEK_END) != 0) return -1;
    const std::int64_t size = ftellex(file);
    return fseekex(file, 0, SEEK_SET) == 0 ? size : -1;
}

/// The sum of all bytes but the last `spared`, where it leaves the position; nothing when a read falls short.
std::optional<std::int32_t> sumOf(std::FILE* file, SumType type, std::int64_t spared) {
    const std::int64_t size = sizeOf(file);
    if (size < 0) return std::nullopt;

    std::vector<unsigned char> block(kBlockBytes);
    std::uint32_t crc = 0;
    unsigned char parity = 0;
    for (std::int64_t left = size - spared; left > 0; left -= kBlockBytes) {
        const auto length = static_cast<unsigned int>(std::min(left, kBlockBytes));
        if (std::fread(block.data(), 1, length, file) != length) return std::nullopt;
        if (type == CheckSum::Crc32) {
            crc = CheckSum::instance().makeCrc(crc, block.data(), length);
        } else {
            parity = std::accumulate(block.data(), block.data() + length, parity, std::bit_xor<unsigned char>());
        }
    }
    return type == CheckSum::Crc32 ? static_cast<std::int32_t>(crc) : static_cast<std::int8_t>(parity);
}

/// Other writers store the XOR byte without its sign extension.
bool xorSumsAgree(std::int64_t computed, std::int64_t stored) {
    return std::abs(computed) == std::abs(stored) || std::abs(computed) + std::abs(stored) == 256;
}

int checkSum(const std::string& path, SumType type) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return CheckSum::kCannotOpen;
    const auto computed = sumOf(file.get(), type, kSumBytes);
    std::int32_t stored = 0;
    if (!computed || std::fread(&stored, sizeof stored, 1, file.get()) != 1) return CheckSum::kMismatch;
    stored = bigEndian(stored);
    const bool agree = type == CheckSum::Crc32 ? *computed == stored : xorSumsAgree(*computed, stored);
    return agree ? CheckSum::kOk : CheckSum::kMismatch;
}

int computeSum(const char* path, SumType type) {
    if (!path) return CheckSum::kBadFile;
    const File file(std::fopen(path, "rb"));
    if (!file) return CheckSum::kCannotOpen;
    return sumOf(file.get(), type, kSumBytes).value_or(CheckSum::kShortRead);
}

int appendSum(const char* path, SumType type) {
    if (!path) return CheckSum::kBadFile;
    File file(std::fopen(path, "rb+"));
    if (!file) return CheckSum::kCannotOpen;
    const auto sum = sumOf(file.get(), type, /*spared=*/0);
    if (!sum) return CheckSum::kShortRead;

    const std::int32_t stored = bigEndian(*sum);
    const bool written =
        fseekex(file.get(), 0, SEEK_END) == 0 && std::fwrite(&stored, sizeof stored, 1, file.get()) == 1;
    const bool closed = std::fclose(file.release()) == 0;  // a full disk shows only when the buffer is flushed
    return written && closed ? CheckSum::kOk : CheckSum::kShortWrite;
}

struct Version {
    std::string name;
    int subVersion = 0;
    SumType sumType = CheckSum::None;
};

std::optional<Version> versionOf(const char* path) {
    Version version;
    const int result = CheckSum::instance().getFileVersionInfo(path, version.name, version.subVersion, version.sumType);
    if (result == CheckSum::kOk) return version;
    std::printf("getFileVersionInfo failed, ret:%d\n", result);
    return std::nullopt;
}

}  // namespace

CheckSum& CheckSum::instance() {
    static CheckSum checkSum;
    return checkSum;
}

int CheckSum::getFileVersionInfo(const std::string& path, std::string& versionName, int& subVersionNum,
                                 EnumCheckSumType& checktype) const {
    return getFileVersionInfo(path.c_str(), versionName, subVersionNum, checktype);
}

int CheckSum::getFileVersionInfo(const char* path, std::string& versionName, int& subVersionNum,
                                 EnumCheckSumType& checktype) const {
    if (!path) return kBadFile;
    const File file(std::fopen(path, "rb"));
    if (!file) return kCannotOpen;

    std::array<char, kHeadBytes + 1> head{};
    head[std::fread(head.data(), 1, kHeadBytes, file.get())] = '\0';
    versionName = &head[kMagicOffset];
    subVersionNum = 0;
    checktype = None;

    if (versionName == "MKSDLP" || versionName == "ZVSW3D") return kOk;
    if (versionName == "ZVSW3D3" || versionName == "ZVSW3DV3") {
        checktype = Xor;
        return kOk;
    }
    if (versionName != "ZVSW3DV2" && versionName != "ZVLINEV2") return kUnknownMagic;

    // Both bytes are signed, so a low byte from 0x80 up makes the whole number negative.
    const auto signedByte = [&head](std::size_t offset) -> int { return static_cast<std::int8_t>(head[offset]); };
    subVersionNum = signedByte(kSubVersionOffset) << 8 | signedByte(kSubVersionOffset + 1);
    checktype = versionName == "ZVLINEV2" || subVersionNum > kLastXorSubVersion ? Crc32 : Xor;
    return kOk;
}

int CheckSum::checkFileSum(const std::string& path) const {
    const auto version = versionOf(path.c_str());
    if (!version) return kBadFile;
    return version->sumType == None ? kOk : checkSum(path, version->sumType);
}

int CheckSum::checkFileSumXor(const std::string& path) const { return checkSum(path, Xor); }

int CheckSum::checkFileSumCrc32(const std::string& path) const { return checkSum(path, Crc32); }

int CheckSum::getFileSum(const char* path) const {
    const auto version = versionOf(path);
    if (!version) return kBadFile;
    return version->sumType == None ? 0 : computeSum(path, version->sumType);
}

int CheckSum::getFileSumXor(const char* path) const { return computeSum(path, Xor); }

int CheckSum::getFileSumCrc32(const char* path) const { return computeSum(path, Crc32); }

int CheckSum::appendFileSum(const char* path) const {
    const auto version = versionOf(path);
    if (!version) return kBadFile;
    std::printf("checkFileSum, file:%s, versionName:%s, subVersionNum:%d, checktype:%d\n", path, version->name.c_str(),
                version->subVersion, version->sumType);
    return version->sumType == None ? kOk : appendSum(path, version->sumType);
}

int CheckSum::appendFileSumXor(const char* path) const { return appendSum(path, Xor); }

int CheckSum::appendFileSumCrc32(const std::string& path) const { return appendSum(path.c_str(), Crc32); }

unsigned int CheckSum::makeCrc(unsigned int crc, const unsigned char* buffer, unsigned int length) const {
    // zlib inverts the value on the way in and out; inverting around the call undoes both.
    if (length >= kShortestZlibRun) return ~static_cast<unsigned int>(crc32(~crc, buffer, length));
    for (unsigned int i = 0; i < length; ++i) crc = crc32Table[(crc ^ buffer[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void CheckSum::makeCrc32Table() { std::copy_n(get_crc_table(), crc32Table.size(), crc32Table.begin()); }

std::int64_t CheckSum::getFileSize(const char* path) const {
    if (!path) return kBadFile;
    const File file(std::fopen(path, "rb"));
    return file ? sizeOf(file.get()) : kCannotOpen;
}

}  // namespace zvdlp
