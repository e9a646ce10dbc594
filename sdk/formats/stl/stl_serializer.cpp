#include "sdk/formats/stl/stl_serializer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "driver/shared_value.h"
#include "foundation/files/plain_files.h"
#include "model/stl/stl_parser.h"
#include "model/stl/stl_writer.h"

namespace qel {
namespace {

constexpr std::uint64_t kSolidBytes = 8;     // at the start of a text file, in which "solid" stands
constexpr std::uint64_t kProbeBytes = 1024;  // after them, in which "facet" stands
constexpr std::uint64_t kTailBytes = 4096;   // at its end, in which its last facet ends

/// Fewer bytes where the file ends.
std::string bytesAt(std::istream& file, std::uint64_t position, std::uint64_t count) {
    std::string bytes(count, '\0');
    file.clear();
    file.seekg(static_cast<std::streamoff>(position));
    file.read(bytes.data(), std::ssize(bytes));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

bool looksLikeText(std::istream& file) {
    if (!stl::startsWithSolid(file)) return false;
    const std::string probe = bytesAt(file, kSolidBytes, kProbeBytes);
    return probe.find("facet") < probe.find('\0');
}

/// A text file declares no count, so only its end tells whether it is whole. Some writers leave out "endsolid".
bool textIsCutShort(std::istream& file) {
    constexpr std::string_view kFacetEnd = "endfacet";
    const std::uint64_t size = stl::byteSize(file);
    const std::string tail = bytesAt(file, size - std::min(size, kTailBytes), kTailBytes);

    const std::size_t lastFacetEnd = tail.rfind(kFacetEnd);
    const std::string_view rest =
        std::string_view(tail).substr(lastFacetEnd == std::string::npos ? 0 : lastFacetEnd + kFacetEnd.size());
    if (rest.find("endsolid") != std::string_view::npos) return false;
    return rest.find("facet") != std::string_view::npos || rest.find("vertex") != std::string_view::npos;
}

/// Hands the parser's blocks to the callbacks of one read. The parser lends its blocks read-only and a pushed buffer is
/// writable, so each block goes through a buffer of our own that stays the codec's. While `holding`, the blocks gather
/// in that buffer until `release`: the text of a file that may yet turn out to be binary.
struct Forwarder {
    bool operator()(std::span<const FVector3D> corners, double fractionRead) {
        if (holding) {
            block.insert(block.end(), corners.begin(), corners.end());
        } else if (!corners.empty()) {
            block.assign(corners.begin(), corners.end());
            pushBlock();
        }
        if (loadShared(interrupt)) return false;
        // A binary file that is tried as text first must not run the progress up.
        if (foundTriangles) SerializerBase::progressCall(progress, static_cast<float>(fractionRead));
        return true;
    }

    void release() {
        if (std::exchange(holding, false) && !block.empty()) pushBlock();
    }

    void pushBlock() {
        StlSerializer::DataInfo info;
        info.size = block.size();
        push(block.data(), &info);
        foundTriangles = true;
    }

    const SerializerBase::Push& push;
    const SerializerBase::Progress& progress;
    const bool& interrupt;
    bool holding = false;
    bool foundTriangles = false;
    std::vector<FVector3D> block{};
};

}  // namespace

int StlSerializer::serialization(const std::string& path, const bool& interrupt, Pull pull) {
    if (!pull) return kNoCallback;

    stl::BinaryWriter writer(path);
    while (writer.good()) {
        DataInfo info;
        const auto corners = pullItem<FVector3D>(pull, info);
        if (!corners) break;
        if (info.dataType != kTriangles) continue;
        if (info.size % 3 != 0) throw std::runtime_error("incorrect index data");

        for (std::size_t first = 0; first < info.size; first += 3) {
            const FVector3D &a = corners[first], &b = corners[first + 1], &c = corners[first + 2];
            writer.addFacet(computeNormalVector(a, b, c), a + info.offset, b + info.offset, c + info.offset);
            if (loadShared(interrupt)) throw std::runtime_error("user interrupt task");
        }
    }
    return writer.commit() ? 0 : kWriteFailed;
}

int StlSerializer::deserialization(const std::string& path, const bool& interrupt, Push push, Progress progress) {
    if (!push) return kNoCallback;
    const auto failure = [&path](const std::string& cause) {
        return std::runtime_error("file open failure : " + path + "\ncause : " + cause);
    };
    // Asked before it is opened, since a pipe would keep the opening waiting.
    if (const std::string reason = whyUnreadable(path); !reason.empty()) throw failure(reason);
    try {
        progressCall(progress, 0);
        std::ifstream file(path, std::ios::binary);
        file.exceptions(std::ios::badbit);
        const int result = looksLikeText(file) ? stlTextFile(file, push, progress, interrupt)
                                               : stlBinaryFile(file, push, progress, interrupt);
        if (result != kCancelled) progressCall(progress, 1);
        return result;
    } catch (const std::ios::failure& error) {
        throw failure(error.what());
    } catch (...) {
        return kAborted;
    }
}

int StlSerializer::stlTextFile(std::istream& file, const Push& push, const Progress& progress, const bool& interrupt) {
    // Binary files may begin with "solid" and hold "facet" too. Then their text yields no triangle, or fails to read
    // while their length is just that of the facets they declare.
    const bool mayBeBinary = stl::fitsBinaryForm(file);
    Forwarder forwarder{push, progress, interrupt, /*holding=*/mayBeBinary};
    const auto outcome = stl::parseText(file, stl::MissingNumber::ReadsAsZero, std::ref(forwarder));
    if (outcome == stl::ParseResult::Stopped) return kCancelled;
    if (outcome == stl::ParseResult::Malformed) {
        return mayBeBinary ? stlBinaryFile(file, push, progress, interrupt) : kBadData;
    }
    forwarder.release();
    if (!forwarder.foundTriangles) return stlBinaryFile(file, push, progress, interrupt);
    return textIsCutShort(file) ? kBadData : 0;
}

int StlSerializer::stlBinaryFile(std::istream& file, const Push& push, const Progress& progress,
                                 const bool& interrupt) {
    const std::uint32_t count = stl::declaredFacetCount(file).value_or(0);
    const auto outcome = stl::parseBinary(file, count, Forwarder{push, progress, interrupt});
    if (outcome == stl::ParseResult::Stopped) return kCancelled;
    return count > 0 && outcome == stl::ParseResult::Complete ? 0 : kBadData;
}

}  // namespace qel
