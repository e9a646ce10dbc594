#include "hollow/wall/hidden_gaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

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
    std::array<FVector3D, 3> corners;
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

/// mm; the height of a face's plane over a point.
double heightOver(const FVector3D* c, double x, double y) {
    const double d =
        (double(c[1].y) - c[2].y) * (double(c[0].x) - c[2].x) + (double(c[2].x) - c[1].x) * (double(c[0].y) - c[2].y);
    const double l0 = ((double(c[1].y) - c[2].y) * (x - c[2].x) + (double(c[2].x) - c[1].x) * (y - c[2].y)) / d;
    const double l1 = ((double(c[2].y) - c[0].y) * (x - c[2].x) + (double(c[0].x) - c[2].x) * (y - c[2].y)) / d;
    return l0 * c[0].z + l1 * c[1].z + (1 - l0 - l1) * c[2].z;
}

constexpr double kLeastShadowMeeting = 1e-10;  // mm^2; shadows that meet in less only touch

/// Whether the shadows of the two faces meet, and the roof lies above the floor where they do.
bool roofOverFloor(const GapFace& floor, const GapFace& roof) {
    using Point = std::array<double, 2>;
    std::vector<Point> piece, next;
    for (const FVector3D& corner : floor.corners) piece.push_back({corner.x, corner.y});
    // The roof faces down: its shadow runs clockwise, so its inside lies right of each side.
    for (int side = 0; side < 3 && !piece.empty(); ++side) {
        const FVector3D& a = roof.corners[side];
        const FVector3D& b = roof.corners[(side + 1) % 3];
        const auto inside = [&](const Point& p) {
            return (double(b.x) - a.x) * (p[1] - a.y) - (double(b.y) - a.y) * (p[0] - a.x);  // <= 0 inside
        };
        next.clear();
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Point& p = piece[i];
            const Point& q = piece[(i + 1) % piece.size()];
            const double sp = inside(p), sq = inside(q);
            if (sp <= 0) next.push_back(p);
            if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0)) {
                const double t = sp / (sp - sq);
                next.push_back({p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])});
            }
        }
        std::swap(piece, next);
    }
    if (piece.size() < 3) return false;
    double twiceArea = 0, x = 0, y = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Point& p = piece[i];
        const Point& q = piece[(i + 1) % piece.size()];
        twiceArea += p[0] * q[1] - q[0] * p[1];
        x += p[0];
        y += p[1];
    }
    if (std::abs(twiceArea) / 2 < kLeastShadowMeeting) return false;
    x /= double(piece.size());
    y /= double(piece.size());
    return heightOver(roof.corners.data(), x, y) > heightOver(floor.corners.data(), x, y);
}

/// The pairs of one gap: a face facing up under a face facing down whose shadows meet, one of them wholly in the gap.
void pairFloorsWithRoofs(std::span<const GapFace> faces, std::vector<FloorAndRoof>& out) {
    std::vector<std::size_t> order(faces.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t f) { return faces[f].xLow; });
    // Swept along x: the faces of each kind whose extent the sweep has entered and not yet left.
    std::array<std::vector<std::size_t>, 2> open;
    for (const std::size_t f : order) {
        const GapFace& face = faces[f];
        std::vector<std::size_t>& others = open[face.facesUp ? 0 : 1];
        std::erase_if(others, [&](std::size_t o) { return faces[o].xHigh < face.xLow; });
        for (const std::size_t o : others) {
            const GapFace& other = faces[o];
            if (!face.wholly && !other.wholly) continue;
            if (other.yHigh < face.yLow || other.yLow > face.yHigh) continue;
            const GapFace& floor = face.facesUp ? face : other;
            const GapFace& roof = face.facesUp ? other : face;
            if (roof.zHigh <= floor.zLow || !roofOverFloor(floor, roof)) continue;
            out.push_back({floor.face, roof.face});
        }
        open[face.facesUp ? 1 : 0].push_back(f);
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
                reaching.push_back({static_cast<int>(face),
                                    gap,
                                    twiceArea > 0,
                                    range.wholly,
                                    low,
                                    high,
                                    std::min({c[0].x, c[1].x, c[2].x}),
                                    std::max({c[0].x, c[1].x, c[2].x}),
                                    std::min({c[0].y, c[1].y, c[2].y}),
                                    std::max({c[0].y, c[1].y, c[2].y}),
                                    {c[0], c[1], c[2]}});
            }
        }
        if (std::ranges::find(holdsFace, true) == holdsFace.end()) return;
    }
    // By gap, each in the mesh's order.
    std::vector<std::size_t> startOfGap(gaps + 1, 0);
    for (const GapFace& face : reaching) ++startOfGap[face.gap + 1];
    for (int gap = 0; gap < gaps; ++gap) startOfGap[gap + 1] += startOfGap[gap];
    std::vector<GapFace> byGap(reaching.size());
    std::vector<std::size_t> next(startOfGap.begin(), startOfGap.end() - 1);
    for (GapFace& face : reaching) byGap[next[face.gap]++] = face;

    firstOfGap_.assign(gaps + 1, 0);
    for (int gap = 0; gap < gaps; ++gap) {
        const std::size_t first = startOfGap[gap], count = startOfGap[gap + 1] - first;
        if (count > 0) pairFloorsWithRoofs(std::span(byGap).subspan(first, count), pairs_);
        firstOfGap_[gap + 1] = static_cast<int>(pairs_.size());
    }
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
