#include "sdk/formats/checksum/check_sum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>

#include "sdk/formats/checksum/zvdlp_heads.h"
#include "tests/kit/temp_folder.h"

namespace {

using namespace std::string_literals;
using zvdlp::CheckSum;

/// The first 15 bytes of a slice file.
std::string head(std::string magic, int subVersion = 0) {
    magic.resize(9);
    return "\0\0\0\x09"s + magic + static_cast<char>(subVersion >> 8) + static_cast<char>(subVersion);
}

std::string bigEndianBytes(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::uint32_t crcBitByBit(const std::string& bytes) {
    std::uint32_t crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return crc;
}

std::uint32_t xorByteByByte(const std::string& bytes) {
    std::int32_t sum = 0;
    for (const signed char byte : bytes) sum ^= byte;
    return sum;
}

class CheckSumTest : public testing::Test {
protected:
    const char* fileOf(const std::string& bytes) {
        kit::writeFile(path, bytes);
        return path.c_str();
    }

    const CheckSum& sums = CheckSum::instance();
    kit::TempFolder folder;
    std::string path = folder / "part.zvdlp";
};

TEST_F(CheckSumTest, MagicAndSubVersionSelectTheKindOfSum) {
    const struct {
        std::string magic;
        int stored, result, subVersion;
        CheckSum::EnumCheckSumType type;
    } cases[] = {
        {"MKSDLP", 3, 0, 0, CheckSum::None},        {"ZVSW3D", 3, 0, 0, CheckSum::None},
        {"ZVSW3D3", 3, 0, 0, CheckSum::Xor},        {"ZVSW3DV3", 3, 0, 0, CheckSum::Xor},
        {"ZVSW3DV2", 2, 0, 2, CheckSum::Xor},       {"ZVSW3DV2", 3, 0, 3, CheckSum::Crc32},
        {"ZVSW3DV2", 0x80, 0, -128, CheckSum::Xor}, {"ZVLINEV2", 0x101, 0, 257, CheckSum::Crc32},
        {"ZVLINEV2", 0, 0, 0, CheckSum::Crc32},     {"ZVSW3DV2X", 0, -4, 0, CheckSum::None},
    };
    for (const auto& wanted : cases) {
        SCOPED_TRACE(wanted.magic + " " + std::to_string(wanted.stored));
        std::string name;
        int subVersion = 99;
        auto type = CheckSum::Xor;
        EXPECT_EQ(sums.getFileVersionInfo(fileOf(head(wanted.magic, wanted.stored)), name, subVersion, type),
                  wanted.result);
        EXPECT_EQ(name, wanted.magic);
        EXPECT_EQ(subVersion, wanted.subVersion);
        EXPECT_EQ(type, wanted.type);
    }
}

TEST_F(CheckSumTest, CrcStartsAtZeroAndIsNotInverted) {
    const auto* abc = reinterpret_cast<const unsigned char*>("abc");
    EXPECT_EQ(sums.makeCrc(0, abc, 3), 0xCA6598D0);
    EXPECT_EQ(sums.makeCrc(1234, nullptr, 0), 1234u);
}

TEST_F(CheckSumTest, AppendedSumsMatchTheirDefinitionAndCatchAFlippedBit) {
    std::mt19937 random(7);
    for (const int subVersion : {2, 3}) {
        for (const std::size_t size : {16, 1000, 256 * 1024, 512 * 1024 + 5}) {
            SCOPED_TRACE(std::to_string(subVersion) + " " + std::to_string(size));
            std::string bytes = head("ZVSW3DV2", subVersion);
            while (bytes.size() < size) bytes += static_cast<char>(random());
            const std::uint32_t sum = subVersion == 3 ? crcBitByBit(bytes) : xorByteByByte(bytes);

            ASSERT_EQ(sums.appendFileSum(fileOf(bytes)), 0);
            bytes += bigEndianBytes(sum);
            EXPECT_TRUE(kit::readFile(path) == bytes);
            EXPECT_EQ(sums.getFileSize(path.c_str()), static_cast<std::int64_t>(size + 4));
            EXPECT_EQ(static_cast<std::uint32_t>(sums.getFileSum(path.c_str())), sum);
            EXPECT_EQ(sums.checkFileSum(path), 0);

            bytes[size - 1] ^= 1;
            EXPECT_EQ(sums.checkFileSum(fileOf(bytes)), -5);
        }
    }
}

TEST_F(CheckSumTest, XorSumIsAcceptedWithOrWithoutSignExtension) {
    const std::pair<std::uint32_t, int> cases[] = {{0x10, 0}, {0xFFFFFFF0, 0}, {0xF0, 0}, {0x11, -5}, {0x80000000, -5}};
    for (const auto& [stored, result] : cases) {
        EXPECT_EQ(sums.checkFileSumXor(fileOf("\x11\x01" + bigEndianBytes(stored))), result) << stored;
    }
}

TEST_F(CheckSumTest, KindsWithoutASumAlwaysPassAndGetNothingAppended) {
    const std::string bytes = head("ZVSW3D") + "whatever";
    EXPECT_EQ(sums.appendFileSum(fileOf(bytes)), 0);
    EXPECT_EQ(kit::readFile(path), bytes);
    EXPECT_EQ(sums.checkFileSum(path), 0);
}

TEST_F(CheckSumTest, MissingAndEmptyFilesAreErrors) {
    EXPECT_EQ(sums.checkFileSum(path), -1);
    EXPECT_EQ(sums.appendFileSumCrc32(path), -2);
    EXPECT_EQ(sums.getFileSize(path.c_str()), -2);
    EXPECT_EQ(sums.getFileSumXor(nullptr), -1);
    EXPECT_EQ(sums.checkFileSum(fileOf("")), -1);
    EXPECT_EQ(sums.checkFileSumCrc32(path), -5);
}

TEST_F(CheckSumTest, AppendingToAFullDiskFails) {
    fileOf(std::string(100, 'x'));
    const kit::FullDisk full(102);
    EXPECT_EQ(sums.appendFileSumCrc32(path), -4);
    EXPECT_EQ(sums.appendFileSumXor(path.c_str()), -4);
}

/// Swaps a head whose bytes count up from 0.
template <typename Head>
std::vector<int> swappedOffsets() {
    unsigned char bytes[sizeof(Head)];
    std::iota(std::begin(bytes), std::end(bytes), 0);
    Head head;
    std::memcpy(&head, bytes, sizeof head);
    head.BLEndian();
    std::memcpy(bytes, &head, sizeof head);
    return {std::begin(bytes), std::end(bytes)};
}

TEST(ZvdlpHeads, EveryFieldIsSwappedInPlace) {
    EXPECT_EQ(swappedOffsets<ZvDlp_Head_1>(), (std::vector{1, 0, 3, 2, 5, 4}));
    EXPECT_EQ(swappedOffsets<ZvDlp_Head_3>(), (std::vector{0, 4, 3, 2, 1, 8, 7, 6, 5, 9, 11, 10, 12, 14, 13}));
    const std::vector<int> words = swappedOffsets<ZvDlp_Head_2>();
    for (int offset = 0; offset < 22; ++offset) EXPECT_EQ(words[offset], offset ^ 1);
}

}  // namespace
