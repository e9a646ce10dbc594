#include "model/stl/stl_parser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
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

enum class LineKind { Corner, FacetStart, FacetEnd, SolidEnd, Other };

// Written out, since these run for every character before and after a line's first word.
bool mayLead(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool isBlank(char c) { return mayLead(c) || c == '\v' || c == '\f'; }

/// Whether `line` begins with `word`, and the word ends there.
bool startsWithWord(std::string_view line, std::string_view word) {
    return line.starts_with(word) && (line.size() == word.size() || isBlank(line[word.size()]));
}

/// What the first word of the line makes it, and what follows that word.
std::pair<LineKind, std::string_view> classify(std::string_view line) {
    constexpr std::string_view kCorner = "vertex", kFacetStart = "facet", kFacetEnd = "endfacet",
                               kSolidEnd = "endsolid";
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
            if (startsWithWord(line, kSolidEnd)) return {LineKind::SolidEnd, {}};
            break;
        default:
            break;
    }
    return {LineKind::Other, {}};
}

/// The number that stands first in `text`, after blanks, and ends at a blank or at the end of the line.
std::optional<float> takeCoordinate(std::string_view& text) {
    const std::optional<float> value = takeNumber<float>(text);
    if (!value || (!text.empty() && !isBlank(text.front()))) return std::nullopt;
    return value;
}

bool onlyBlanks(std::string_view text) { return std::ranges::all_of(text, isBlank); }

/// Text read line by line: the triangles found, and the one being read.
class TextReading {
public:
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

    /// False when the text ends inside a facet: it has been cut short.
    bool end() const { return !inFacet; }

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
            case LineKind::SolidEnd:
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
            const std::optional<float> value = takeCoordinate(numbers);
            if (!value) return false;
            corner[axis] = *value;
        }
        if (!onlyBlanks(numbers)) return false;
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

ParseResult parseFile(std::istream& file, const TriangleSink& sink,
                      const std::function<void(std::uint32_t)>& binaryCount) {
    if (startsWithSolid(file)) {
        const bool mayBeBinary = fitsBinaryForm(file);
        bool found = false;
        std::vector<FVector3D> held;
        const auto text = [&](std::span<const FVector3D> corners, double fractionRead) {
            found = found || !corners.empty();
            if (!mayBeBinary) return sink(corners, fractionRead);
            held.insert(held.end(), corners.begin(), corners.end());
            return sink({}, 0);
        };
        const ParseResult read = parseText(file, text);
        if (read == ParseResult::Stopped || read == ParseResult::ReadFailed) return read;
        if (read == ParseResult::Malformed && !mayBeBinary) return read;
        if (read == ParseResult::Complete && found) {
            return held.empty() || sink(held, 1) ? ParseResult::Complete : ParseResult::Stopped;
        }
    }
    const std::optional<std::uint32_t> count = declaredFacetCount(file);
    if (file.bad()) return ParseResult::ReadFailed;
    if (!count || !std::in_range<std::int32_t>(*count) || *count > facetsThatFit(byteSize(file))) {
        return ParseResult::Malformed;
    }
    if (binaryCount) binaryCount(*count);
    return parseBinary(file, *count, sink);
}

ParseResult parseText(std::istream& file, const TriangleSink& sink) {
    const double total = static_cast<double>(std::max<std::uint64_t>(byteSize(file), 1));
    seekTo(file, 0);

    std::string text;  // begins with the unfinished line of the previous block
    TextReading reading;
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
