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

/// Hands the parser's blocks to the callbacks of one read. The parser lends its blocks read-only and a pushed buffer is
/// writable, so each block goes through a buffer of our own that stays the codec's.
struct Forwarder {
    bool operator()(std::span<const FVector3D> corners, double fractionRead) {
        if (!corners.empty()) {
            block.assign(corners.begin(), corners.end());
            StlSerializer::DataInfo info;
            info.size = block.size();
            push(block.data(), &info);
            foundTriangles = true;
        }
        if (loadShared(interrupt)) return false;
        // A binary file that is tried as text first must not run the progress up.
        if (foundTriangles) SerializerBase::progressCall(progress, static_cast<float>(fractionRead));
        return true;
    }

    const SerializerBase::Push& push;
    const SerializerBase::Progress& progress;
    const bool& interrupt;
    bool foundTriangles = false;
    std::vector<FVector3D> block{};
};

/// The parser reads with the stream's exceptions on, so a failed read does not come back as a result.
int resultOf(stl::ParseResult read, bool foundTriangles) {
    switch (read) {
        case stl::ParseResult::Complete:
            return foundTriangles ? 0 : StlSerializer::kBadData;
        case stl::ParseResult::Stopped:
            return StlSerializer::kCancelled;
        case stl::ParseResult::Malformed:
        case stl::ParseResult::ReadFailed:
            break;
    }
    return StlSerializer::kBadData;
}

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
    const bool written = writer.commit();
    failure = written ? std::string() : writer.failureReason();
    return written ? 0 : kWriteFailed;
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
        Forwarder forwarder{push, progress, interrupt};
        const stl::ParseResult read = stl::parseFile(file, std::ref(forwarder));
        const int result = resultOf(read, forwarder.foundTriangles);
        if (result != kCancelled) progressCall(progress, 1);
        return result;
    } catch (const std::ios::failure& error) {
        throw failure(error.what());
    } catch (...) {
        return kAborted;
    }
}

}  // namespace qel
