#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "geometry/triangulation/point_key_index.h"

/// A noded point at one of the two heights of a strip: level 0 is the previous layer, level 1 the current one.
struct StripCorner {
    int point;
    int level;
};

using StripTriangle = std::array<StripCorner, 3>;

/// Counts how often the edges of a strip of wall are run each way, and closes what is left open with upright
/// triangles. Even the narrowest gap would leave the sections through it without a closed outline.
class StripSeams {
public:
    void run(StripCorner from, StripCorner to, int times = 1);
    /// Forgets every run, and keeps the room.
    void clear() {
        index_.clear();
        edges_.clear();
    }
    /// Room for this many edges of the plane, made at once rather than by doubling as the table fills.
    void reserve(std::size_t edges) {
        index_.reserve(edges);
        edges_.reserve(edges);
    }

    /// Whether the runs cancel out when heights are ignored. If not, some triangle faces the wrong way.
    bool closedFromAbove() const;
    /// Closes the gaps between triangles that share an edge of the plane but lift it differently.
    std::vector<StripTriangle> patches() const;

private:
    struct Edge {
        int a = 0, b = 0;
        std::array<int, 4> excess{};  // runs from a to b less those back, by 2 x level of a + level of b

        bool cancelsOut() const { return excess[0] + excess[1] + excess[2] + excess[3] == 0; }
    };

    PointKeyIndex index_;
    std::vector<Edge> edges_;
};
