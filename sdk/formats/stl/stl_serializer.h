#pragma once

#include <climits>
#include <iosfwd>

#include "foundation/math/vectors.h"
#include "sdk/formats/serializer_base.h"

namespace qel {

/// The STL codec: reads text and binary files, and writes binary ones. Its one kind of item is an array of `FVector3D`,
/// three for each triangle, whose size counts the corners.
class StlSerializer final : public SerializerBase {
public:
    static constexpr std::uint32_t kTriangles = 1;

    // Results other than 0.
    static constexpr int kNoCallback = -1;
    static constexpr int kBadData = -2;  ///< No triangles, or cut short.
    static constexpr int kWriteFailed = -3;
    static constexpr int kCancelled = -5;
    static constexpr int kAborted = INT_MIN;  ///< A callback threw while reading.

    struct DataInfo : SerializerBase::DataInfo {
        DataInfo() { dataType = kTriangles; }

        FVector3D offset;  ///< Added to every corner that is written.
    };

    static std::shared_ptr<StlSerializer> Create() { return std::make_shared<StlSerializer>(); }

    std::string formatName() override { return "stl"; }
    std::vector<std::string> suffixs() override { return {"stl"}; }

    /// Pulls until the answer is null. Throws `std::runtime_error` on a cancel and for an incomplete triangle.
    /// After any failure, what stood at `path` is still there.
    int serialization(const std::string& path, const bool& interrupt, Pull pull) override;
    /// Pushes the triangles block by block, also those of a file that turns out to be damaged. Judges a file as every
    /// reader of the system does (`stl::parseFile`); one that holds no triangle is bad data.
    /// Throws `std::runtime_error` when the stream fails, and before opening what is not a regular file.
    int deserialization(const std::string& path, const bool& interrupt, Push push, Progress progress) override;

    /// Not normalised.
    static FVector3D computeNormalVector(const FVector3D& a, const FVector3D& b, const FVector3D& c) {
        return FVector3D::crossProduct(b - a, c - a);
    }
};

}  // namespace qel
