#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zvdlp {

/// Recognises the members of the slice-file family by their magic text, and checks, computes and appends the checksum
/// that a member carries in its last four bytes (big-endian, over all bytes before them).
/// Files are streamed, never held whole. Any thread may call any operation but `makeCrc32Table`.
class CheckSum {
public:
    enum EnumCheckSumType : std::int32_t {
        None = 0,
        Xor = 1,    ///< The XOR of all bytes, sign-extended.
        Crc32 = 2,  ///< Starts at 0 and is not inverted at the end, unlike zlib's.
    };

    static constexpr int kOk = 0;
    static constexpr int kBadFile = -1;  ///< A null path, or a file whose version cannot be read.
    static constexpr int kCannotOpen = -2;
    static constexpr int kShortRead = -3;
    static constexpr int kUnknownMagic = -4;
    static constexpr int kShortWrite = -4;
    static constexpr int kMismatch = -5;

    static CheckSum& instance();

    /// `kOk`, `kUnknownMagic` or, with the outputs untouched, `kCannotOpen`.
    int getFileVersionInfo(const std::string& path, std::string& versionName, int& subVersionNum,
                           EnumCheckSumType& checktype) const;
    int getFileVersionInfo(const char* path, std::string& versionName, int& subVersionNum,
                           EnumCheckSumType& checktype) const;

    /// `kOk` when the stored checksum matches or the file's kind has none; else `kBadFile`, `kCannotOpen` or
    /// `kMismatch`.
    int checkFileSum(const std::string& path) const;
    /// Accepts the stored byte with or without sign extension.
    int checkFileSumXor(const std::string& path) const;
    int checkFileSumCrc32(const std::string& path) const;

    /// The checksum of all bytes but the last four (0 for a kind without one), or `kBadFile`, `kCannotOpen` or
    /// `kShortRead`, which cannot be told from sums of the same value.
    int getFileSum(const char* path) const;
    int getFileSumXor(const char* path) const;
    int getFileSumCrc32(const char* path) const;

    /// Appends the checksum of the whole file. Negative unless all four bytes reached the file; a failed append leaves
    /// what it wrote.
    int appendFileSum(const char* path) const;
    int appendFileSumXor(const char* path) const;
    int appendFileSumCrc32(const std::string& path) const;

    /// Advances `crc` over the buffer; a file's sum starts from 0.
    unsigned int makeCrc(unsigned int crc, const unsigned char* buffer, unsigned int length) const;
    void makeCrc32Table();

    /// In bytes, or `kBadFile` or `kCannotOpen`.
    std::int64_t getFileSize(const char* path) const;

private:
    CheckSum() { makeCrc32Table(); }

    std::array<std::uint32_t, 256> crc32Table{};
};

}  // namespace zvdlp
