#include "hollow/wall/hidden_gaps.h"

#include <algorithm>
#include <cmath>

#include "foundation/mesh/vertex_elements.h"
#include "geometry/triangulation/grid_geometry.h"

namespace {

/// A face that reaches into a gap, as the floor or roof of a hollow sees it.
struct GapFace {
    int face = 0;
    int gap = 0;
    bool facesUp = false;
    bool wholly = false;        // inside the gap, clear of both heights
    float zLow = 0, zHigh = 0;  // mm
    float xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
};

/// The gaps that a face's heights reach into: from `first` to `last`, both included; none where last < first.
struct GapRange {
    int first = 0;
    int last = -1;
    bool wholly = false;  // inside one gap, clear of the heights on either side
};

GapRange gapsReached(std::span<const float> heights, float low, float high) {
    // Gap g lies between heights g and g + 1, open at both ends.
    const int first = static_cast<int>(std::ranges::upper_bound(heights, low) - heights.begin()) - 1;
    const int last = static_cast<int>(std::ranges::lower_bound(heights, high) - heights.begin()) - 1;
    const int lastGap = static_cast<int>(heights.size()) - 2;
    // A flat face lying on a height is the floor or roof of what lies on either side of it: the section there need
    // not show the hole that it bounds.
    if (low == high && last == first - 1) return {std::max(first - 1, 0), std::min(first, lastGap), false};
    const bool wholly = first == last && first >= 0 && last <= lastGap && heights[first] != low;
    return {std::max(first, 0), std::min(last, lastGap), wholly};
}

/// The pairs of one gap: a face facing up under an overlapping face facing down, one of them wholly in the gap.
void pairFloorsWithRoofs(std::span<const GapFace> faces, std::vector<FloorAndRoof>& out) {
    std::vector<std::size_t> roofs;
    for (std::size_t f = 0; f < faces.size(); ++f)
        if (!faces[f].facesUp) roofs.push_back(f);
    if (roofs.empty()) return;
    std::ranges::sort(roofs, {}, [&](std::size_t f) { return faces[f].xLow; });
    for (const GapFace& floor : faces) {
        if (!floor.facesUp) continue;
        const auto end = std::ranges::upper_bound(roofs, floor.xHigh, {}, [&](std::size_t r) { return faces[r].xLow; });
        for (auto roof = roofs.begin(); roof != end; ++roof) {
            const GapFace& r = faces[*roof];
            if (!floor.wholly && !r.wholly) continue;
            if (r.xHigh < floor.xLow || r.yHigh < floor.yLow || r.yLow > floor.yHigh) continue;
            if (r.zHigh <= floor.zLow) continue;
            out.push_back({floor.face, r.face});
        }
    }
}

ClipperLib::Path shadowOf(const FVector3D* corners, double scale) {
    ClipperLib::Path shadow;
    for (int i = 0; i < 3; ++i) {
        const PairInt at = toGrid(FVector2D(corners[i].x, corners[i].y), scale);
        shadow.emplace_back(at.x, at.y);
    }
    if (ClipperLib::Area(shadow) < 0) std::ranges::reverse(shadow);
    return shadow;
}

/// mm; the height of a face's plane over a point, which must lie in its shadow.
double heightOver(const FVector3D* c, double x, double y) {
    const double d =
        (double(c[1].y) - c[2].y) * (double(c[0].x) - c[2].x) + (double(c[2].x) - c[1].x) * (double(c[0].y) - c[2].y);
    const double l0 = ((double(c[1].y) - c[2].y) * (x - c[2].x) + (double(c[2].x) - c[1].x) * (y - c[2].y)) / d;
    const double l1 = ((double(c[2].y) - c[0].y) * (x - c[2].x) + (double(c[0].x) - c[2].x) * (y - c[2].y)) / d;
    return l0 * c[0].z + l1 * c[1].z + (1 - l0 - l1) * c[2].z;
}

ClipperLib::Paths clip(const ClipperLib::Paths& subject, ClipperLib::PolyFillType subjectFill,
                       const ClipperLib::Paths& clipRings, ClipperLib::ClipType type) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clipRings, ClipperLib::ptClip, true);
    ClipperLib::Paths out;
    clipper.Execute(type, out, subjectFill, ClipperLib::pftEvenOdd);
    return out;
}

ClipperLib::Paths offset(const ClipperLib::Paths& rings, double delta) {
    ClipperLib::ClipperOffset offsetter;
    offsetter.AddPaths(rings, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    offsetter.Execute(out, delta);
    return out;
}

}  // namespace

void HiddenGaps::clear() {
    firstOfGap_.clear();
    pairs_.clear();
}

void HiddenGaps::build(const VertexElements& mesh, std::span<const float> heights) {
    clear();
    if (heights.size() < 2) return;
    const int gaps = static_cast<int>(heights.size()) - 1;
    // Most faces cross a height: only the gaps that hold a face wholly are looked at again.
    std::vector<bool> holdsFace(gaps, false);
    std::vector<GapFace> reaching;
    FVector3D c[3];
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t face = 0; face < mesh.triangleSize(); ++face) {
            mesh.getTriPntsByPhaseSize(static_cast<int>(face), c);
            const double twiceArea = (double(c[1].x) - c[0].x) * (double(c[2].y) - c[0].y) -
                                     (double(c[2].x) - c[0].x) * (double(c[1].y) - c[0].y);
            if (twiceArea == 0) continue;  // upright: it shadows nothing
            const float low = std::min({c[0].z, c[1].z, c[2].z});
            const float high = std::max({c[0].z, c[1].z, c[2].z});
            const GapRange range = gapsReached(heights, low, high);
            if (pass == 0) {
                if (range.wholly) holdsFace[range.first] = true;
                continue;
            }
            for (int gap = range.first; gap <= range.last; ++gap) {
                if (!holdsFace[gap]) continue;
                reaching.push_back({static_cast<int>(face), gap, twiceArea > 0, range.wholly, low, high,
                                    std::min({c[0].x, c[1].x, c[2].x}), std::max({c[0].x, c[1].x, c[2].x}),
                                    std::min({c[0].y, c[1].y, c[2].y}), std::max({c[0].y, c[1].y, c[2].y})});
            }
        }
        if (std::ranges::find(holdsFace, true) == holdsFace.end()) return;
    }
    std::ranges::stable_sort(reaching, {}, &GapFace::gap);

    firstOfGap_.assign(gaps + 1, 0);
    for (std::size_t first = 0; first < reaching.size();) {
        std::size_t last = first;
        while (last < reaching.size() && reaching[last].gap == reaching[first].gap) ++last;
        pairFloorsWithRoofs(std::span(reaching).subspan(first, last - first), pairs_);
        firstOfGap_[reaching[first].gap + 1] = static_cast<int>(pairs_.size());
        first = last;
    }
    // Gaps without pairs end where the one before them does.
    for (int gap = 0; gap < gaps; ++gap) firstOfGap_[gap + 1] = std::max(firstOfGap_[gap + 1], firstOfGap_[gap]);
}

std::span<const FloorAndRoof> HiddenGaps::pairsOf(int gap) const {
    if (gap < 0 || gap + 1 >= static_cast<int>(firstOfGap_.size())) return {};
    return std::span(pairs_).subspan(firstOfGap_[gap], firstOfGap_[gap + 1] - firstOfGap_[gap]);
}

ClipperLib::Paths hiddenBetween(const VertexElements& mesh, std::span<const FloorAndRoof> pairs,
                                const ClipperLib::Paths& own, const ClipperLib::Paths& neighbour, double scale,
                                int opening) {
    ClipperLib::Paths hollows;
    FVector3D floor[3], roof[3];
    for (const FloorAndRoof& pair : pairs) {
        mesh.getTriPntsByPhaseSize(pair.floor, floor);
        mesh.getTriPntsByPhaseSize(pair.roof, roof);
        for (ClipperLib::Path& piece : clip({shadowOf(floor, scale)}, ClipperLib::pftNonZero, {shadowOf(roof, scale)},
                                            ClipperLib::ctIntersection)) {
            // Both shadows are convex, so their meeting is, and its corners' mean lies inside it.
            double x = 0, y = 0;
            for (const ClipperLib::IntPoint& point : piece) {
                x += double(point.X);
                y += double(point.Y);
            }
            x /= double(piece.size()) * scale;
            y /= double(piece.size()) * scale;
            if (heightOver(roof, x, y) > heightOver(floor, x, y)) hollows.push_back(std::move(piece));
        }
    }
    if (hollows.empty()) return {};
    const ClipperLib::Paths inOwn = clip(hollows, ClipperLib::pftNonZero, own, ClipperLib::ctIntersection);
    if (inOwn.empty()) return {};
    const ClipperLib::Paths inBoth = clip(inOwn, ClipperLib::pftNonZero, neighbour, ClipperLib::ctIntersection);
    if (inBoth.empty()) return {};
    return offset(offset(inBoth, -opening), opening);
}
