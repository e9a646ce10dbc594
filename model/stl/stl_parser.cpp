#include "model/stl/stl_parser.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/number_text.h"

namespace stl {
namespace {

static_assert(std::endian::native == std::endian::little, "facets are copied as they lie in the file");

constexpr std::size_t kTextBlockBytes = 1 << 18;
constexpr std::size_t kFacetsPerBlock = 4096;  // with their corners they stay in the second-level cache
constexpr std::string_view kBlanks = " \t\r\v\f";

void seekTo(std::istream& file, std::streamoff position, std::ios::seekdir from = std::ios::beg) {
    file.clear(file.rdstate() & std::ios::badbit);
    file.seekg(position, from);
}

std::size_t readUpTo(std::istream& file, char* bytes, std::size_t size) {
    file.read(bytes, static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(file.gcount());
}

/// What follows the first word of the line, if that word is "vertex".
std::optional<std::string_view> afterVertexWord(std::string_view line) {
    constexpr std::string_view kWord = "vertex";
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t' || line.front() == '\r'))
        line.remove_prefix(1);
    if (!line.starts_with(kWord)) return std::nullopt;
    line.remove_prefix(kWord.size());
    if (!line.empty() && kBlanks.find(line.front()) == std::string_view::npos) return std::nullopt;
    return line;
}

/// Appends the corners of some whole lines; false at the first malformed one.
bool appendCorners(std::string_view lines, MissingNumber missing, std::vector<FVector3D>& corners) {
    while (!lines.empty()) {
        const std::size_t length = std::min(lines.find('\n'), lines.size());
        if (auto numbers = afterVertexWord(lines.substr(0, length))) {
            FVector3D& corner = corners.emplace_back();
            for (int axis = 0; axis < 3; ++axis) {
                const std::optional<float> value = takeNumber<float>(*numbers);
                if (!value && missing == MissingNumber::IsMalformed) return false;
                corner[axis] = value.value_or(0.0f);
            }
        }
        lines.remove_prefix(std::min(length + 1, lines.size()));
    }
    return true;
}

}  // namespace

std::uint64_t byteSize(std::istream& file) {
    seekTo(file, 0, std::ios::end);
    return static_cast<std::uint64_t>(std::max<std::streamoff>(file.tellg(), 0));
}

bool startsWithSolid(std::istream& file) {
    char start[9] = {};
    seekTo(file, 0);
    readUpTo(file, start, sizeof start - 1);
    return std::strstr(start, "solid") != nullptr;
}

ParseResult parseText(std::istream& file, MissingNumber missing, const TriangleSink& sink) {
    const double total = static_cast<double>(std::max<std::uint64_t>(byteSize(file), 1));
    seekTo(file, 0);

    std::string text;                // begins with the unfinished line of the previous block
    std::vector<FVector3D> corners;  // begins with its unfinished triangle
    double bytesRead = 0;
    for (bool atEnd = false; !atEnd;) {
        const std::size_t carried = text.size();
        text.resize(carried + kTextBlockBytes);
        const std::size_t fresh = readUpTo(file, &text[carried], kTextBlockBytes);
        if (file.bad()) return ParseResult::ReadFailed;
        text.resize(carried + fresh);
        bytesRead += static_cast<double>(fresh);
        atEnd = fresh < kTextBlockBytes;

        const std::size_t lastBreak = std::string_view(text).substr(carried).rfind('\n');
        const std::size_t finished = atEnd ? text.size() : lastBreak == std::string::npos ? 0 : carried + lastBreak + 1;
        if (!appendCorners({text.data(), finished}, missing, corners)) return ParseResult::Malformed;
        text.erase(0, finished);

        const std::size_t whole = corners.size() / 3 * 3;
        if (!sink({corners.data(), whole}, std::min(bytesRead / total, 1.0))) return ParseResult::Stopped;
        corners.erase(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(whole));
    }
    return ParseResult::Complete;
}

std::optional<std::uint32_t> declaredFacetCount(std::istream& file) {
    std::uint32_t count = 0;
    seekTo(file, kHeaderBytes);
    if (readUpTo(file, reinterpret_cast<char*>(&count), sizeof count) != sizeof count) return std::nullopt;
    return count;
}

ParseResult parseBinary(std::istream& file, std::uint32_t count, const TriangleSink& sink) {
    constexpr std::size_t kNormalBytes = sizeof(FVector3D);
    const std::size_t blockFacets = std::min<std::size_t>(count, kFacetsPerBlock);
    std::vector<char> bytes(blockFacets * kFacetBytes);
    std::vector<FVector3D> corners(blockFacets * 3);

    seekTo(file, kFirstFacetByte);
    for (std::size_t done = 0; done < count;) {
        const std::size_t wanted = std::min(blockFacets, count - done);
        const std::size_t facets = readUpTo(file, bytes.data(), wanted * kFacetBytes) / kFacetBytes;
        if (file.bad()) return ParseResult::ReadFailed;
        for (std::size_t i = 0; i < facets; ++i) {
            std::memcpy(static_cast<void*>(&corners[3 * i]), &bytes[i * kFacetBytes + kNormalBytes],
                        3 * sizeof(FVector3D));
        }
        done += facets;
        if (!sink({corners.data(), 3 * facets}, static_cast<double>(done) / count)) return ParseResult::Stopped;
        if (facets < wanted) return ParseResult::Malformed;
    }
    return ParseResult::Complete;
}

}  // namespace stl
