#include "model/stl/stl_parser.h"

#include <algorithm>
#include <array>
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

void seekTo(std::istream& file, std::streamoff position, std::ios::seekdir from = std::ios::beg) {
    file.clear(file.rdstate() & std::ios::badbit);
    file.seekg(position, from);
}

std::size_t readUpTo(std::istream& file, char* bytes, std::size_t size) {
    file.read(bytes, static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(file.gcount());
}

enum class LineKind { Corner, FacetStart, FacetEnd, Other };

// Written out, since these run for every character before and after a line's first word.
bool mayLead(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool isBlank(char c) { return mayLead(c) || c == '\v' || c == '\f'; }

/// Whether `line` begins with `word`, and the word ends there.
bool startsWithWord(std::string_view line, std::string_view word) {
    return line.starts_with(word) && (line.size() == word.size() || isBlank(line[word.size()]));
}

/// What the first word of the line makes it, and what follows that word.
std::pair<LineKind, std::string_view> classify(std::string_view line) {
    constexpr std::string_view kCorner = "vertex", kFacetStart = "facet", kFacetEnd = "endfacet";
    while (!line.empty() && mayLead(line.front())) line.remove_prefix(1);
    switch (line.empty() ? '\0' : line.front()) {
        case 'v':
            if (startsWithWord(line, kCorner)) return {LineKind::Corner, line.substr(kCorner.size())};
            break;
        case 'f':
            if (startsWithWord(line, kFacetStart)) return {LineKind::FacetStart, {}};
            break;
        case 'e':
            if (startsWithWord(line, kFacetEnd)) return {LineKind::FacetEnd, {}};
            break;
        default:
            break;
    }
    return {LineKind::Other, {}};
}

/// Text read line by line: the triangles found, and the one being read.
class TextReading {
public:
    explicit TextReading(MissingNumber missingNumber) : missing(missingNumber) {}

    /// Whole triangles, three corners each, since the caller last emptied the list.
    std::vector<FVector3D> triangles;

    /// Reads some whole lines; false at the first that breaks the form.
    bool readLines(std::string_view lines) {
        while (!lines.empty()) {
            const std::size_t length = std::min(lines.find('\n'), lines.size());
            if (!readLine(lines.substr(0, length))) return false;
            lines.remove_prefix(std::min(length + 1, lines.size()));
        }
        return true;
    }

    /// False when the text ends inside a facet that is short of corners.
    bool end() { return closeFacet(); }

private:
    bool readLine(std::string_view line) {
        const auto [kind, rest] = classify(line);
        switch (kind) {
            case LineKind::Corner:
                return readCorner(rest);
            case LineKind::FacetStart:
                if (!closeFacet()) return false;
                inFacet = true;
                return true;
            case LineKind::FacetEnd:
                return closeFacet();
            case LineKind::Other:
                return true;
        }
        return true;
    }

    bool readCorner(std::string_view numbers) {
        if (inFacet && cornersRead == 3) return false;
        FVector3D& corner = open[cornersRead++];
        for (int axis = 0; axis < 3; ++axis) {
            const std::optional<float> value = takeNumber<float>(numbers);
            if (!value && missing == MissingNumber::IsMalformed) return false;
            corner[axis] = value.value_or(0.0f);
        }
        if (!inFacet && cornersRead == 3) keepOpenTriangle();
        return true;
    }

    /// Also drops an unfinished triangle of corners outside facets.
    bool closeFacet() {
        if (inFacet && cornersRead != 3) return false;
        if (inFacet) keepOpenTriangle();
        inFacet = false;
        cornersRead = 0;
        return true;
    }

    void keepOpenTriangle() {
        triangles.insert(triangles.end(), open.begin(), open.end());
        cornersRead = 0;
    }

    MissingNumber missing;
    std::array<FVector3D, 3> open{};
    std::size_t cornersRead = 0;  // into `open`
    bool inFacet = false;
};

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

    std::string text;  // begins with the unfinished line of the previous block
    TextReading reading(missing);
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
        if (!reading.readLines({text.data(), finished})) return ParseResult::Malformed;
        if (atEnd && !reading.end()) return ParseResult::Malformed;
        text.erase(0, finished);

        if (!sink(reading.triangles, std::min(bytesRead / total, 1.0))) return ParseResult::Stopped;
        reading.triangles.clear();
    }
    return ParseResult::Complete;
}

bool fitsBinaryForm(std::istream& file) {
    const std::optional<std::uint32_t> count = declaredFacetCount(file);
    return count && byteSize(file) == kFirstFacetByte + std::uint64_t{*count} * kFacetBytes;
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
