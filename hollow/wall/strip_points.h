#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "geometry/two_layer_segs_prepro.h"

/// A triangle of the plane between two layers, by its noded points.
using PlaneTriangle = std::array<int, 3>;

/// A noded point at one of the two heights of a strip: level 0 is the previous layer, level 1 the current one.
struct StripCorner {
    int point;
    int level;
};

using StripTriangle = std::array<StripCorner, 3>;

/// How the shared corners of a triangle of the plane get their levels: by how many it has, and where the others lie.
/// The main pass places only triangles of the first two kinds; the retries and the cover place every kind.
enum class Sharing {
    None,     ///< every corner lies on one contour, and is lifted to its layer
    Apex,     ///< one shared corner between two of one layer: it takes the other level
    Between,  ///< one shared corner between one of each layer: mostly the layer of the contour edge it runs along
    Edge,     ///< two shared corners: both take the level that the third is not on
    Flat,     ///< three shared corners: all take the layer that more of them are vertices of
};

/// The noded points of a strip by the contours they lie on: a point on both contours is shared, and exists at both
/// heights; any other lies on the level of its own layer, 0 for the previous one and 1 for the current one. Borrows
/// the noding.
class StripPoints {
public:
    explicit StripPoints(const TwoLayerSegsPrepro& noded) : noded_(noded) {}

    bool isShared(int point) const { return noded_.pnts[point].layerBits == kBothLayers; }
    int levelOf(int unsharedPoint) const { return noded_.pnts[unsharedPoint].layerBits - 1; }

    /// The first corner of the triangle that is shared, or the third where neither of the first two is.
    int firstShared(const PlaneTriangle& points) const { return isShared(points[0]) ? 0 : isShared(points[1]) ? 1 : 2; }
    /// The first corner of the triangle that is not shared, or the third where both of the first two are.
    int firstUnshared(const PlaneTriangle& points) const {
        return !isShared(points[0]) ? 0 : !isShared(points[1]) ? 1 : 2;
    }

    Sharing sharingOf(const PlaneTriangle& points) const {
        const int shared = isShared(points[0]) + isShared(points[1]) + isShared(points[2]);
        if (shared == 0) return Sharing::None;
        if (shared == 2) return Sharing::Edge;
        if (shared == 3) return Sharing::Flat;
        const int k = firstShared(points);
        const bool oneLayer = levelOf(points[(k + 1) % 3]) == levelOf(points[(k + 2) % 3]);
        return oneLayer ? Sharing::Apex : Sharing::Between;
    }

    /// Of the current layer where as many corners are vertices of each layer.
    int flatLevel(const PlaneTriangle& points) const {
        const auto verticesOf = [&](std::uint8_t layer) {
            return std::ranges::count_if(points, [&](int point) { return noded_.pnts[point].vertexBits == layer; });
        };
        return verticesOf(kFirstLayer) > verticesOf(kSecondLayer) ? 0 : 1;
    }

private:
    const TwoLayerSegsPrepro& noded_;
};
