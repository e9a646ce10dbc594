#pragma once

#include <array>
#include <utility>
#include <vector>

#include "hollow/wall/strip_edges.h"
#include "hollow/wall/strip_points.h"

/// Counts how often the edges of a strip of wall are run each way, and closes what is left open with upright
/// triangles. Even the narrowest gap would leave the sections through it without a closed outline.
class StripSeams {
public:
    /// The runs over one edge of the plane.
    struct Seam {
        int a = 0, b = 0;
        std::array<int, 4> excess{};  // runs from a to b less those back, by 2 x level of a + level of b

        bool cancelsOut() const { return excess[0] + excess[1] + excess[2] + excess[3] == 0; }
    };

    /// Keeps the runs in `seams`, in the order their edges were first run, and finds them through `edges`: both
    /// borrowed.
    StripSeams(StripEdges& edges, std::vector<Seam>& seams) : edges_(edges), seams_(seams) {}
    /// Forgets every run, and keeps the room. The edges that lead to them are to be cleared with them.
    void clear() { seams_.clear(); }

    void run(StripCorner from, StripCorner to, int times = 1) {
        if (from.point != to.point) runOver(edges_.findOrAdd(from.point, to.point), from, to, times);
    }
    /// As `run`, where `edge` is the edge of the plane between the two corners' points; an upright one has no runs.
    void runOver(StripEdges::Edge& edge, StripCorner from, StripCorner to, int times = 1) {
        if (from.point == to.point) return;
        if (edge.seam == StripEdges::kNone) {
            edge.seam = static_cast<int>(seams_.size());
            seams_.push_back({edge.low, edge.high});
        }
        const bool along = from.point < to.point;
        if (!along) std::swap(from, to);
        seams_[edge.seam].excess[2 * from.level + to.level] += along ? times : -times;
    }

    /// Whether the runs cancel out when heights are ignored. If not, some triangle faces the wrong way.
    bool closedFromAbove() const;
    /// Closes the gaps between triangles that share an edge of the plane but lift it differently.
    std::vector<StripTriangle> patches() const;

private:
    StripEdges& edges_;
    std::vector<Seam>& seams_;
};
