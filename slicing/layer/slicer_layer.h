#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/vectors.h"

/// One closed contour of a layer, in mm from the platform's centre. The solid lies to its left.
struct SlicerPath {
    static constexpr std::int32_t kSupportIndex = -1;

    std::vector<FVector2D> points;
    /// Counter-clockwise; a hole runs clockwise.
    bool outer = false;
    /// Position of the element it was cut from in that element's list, or `kSupportIndex`.
    std::int32_t elementIndex = 0;
    std::int32_t tag = 0;

    /// For example "1;2;1;0_0,1.5_0,1.5_2,;": outer, element, tag, and the points with 6 significant digits.
    std::string serialization() const;
    /// False when fields are missing; throws `std::invalid_argument` or `std::out_of_range` on a bad number.
    bool deserialization(const std::string& text);
};

/// Null entries are allowed, and skipped.
using SlicerPaths = std::vector<std::unique_ptr<SlicerPath>>;

/// The contours of one layer.
struct SlicerLayer {
    SlicerPaths modelPaths;
    SlicerPaths supportPaths;
    SlicerPaths raftPaths;
    /// These two are stored with the layer, but not drawn.
    SlicerPaths extraPaths;
    std::vector<double> values;

    /// Also gives the memory back.
    void clear() { *this = SlicerLayer(); }

    /// Appends five lines, one for each list; every entry ends in "@". A value is its 8 raw bytes.
    bool serialization(std::fstream& stream, long long& offset, long long& size) const;
    /// Fewer than five lines leave the layer as it was; a later fault leaves what was read before it.
    bool deserialization(std::fstream& stream, long long offset, long long size);
};
