#include <algorithm>
#include <clipper.hpp>

#include "geometry/vexa_math_helper.h"

namespace {

/// Compacts the range so that no point is near the one kept before it, and returns its new end.
template <class Iterator, class Near>
Iterator keepFirstOfRuns(Iterator begin, Iterator end, Near isNear) {
    if (begin == end) return end;
    Iterator kept = begin;
    for (Iterator point = begin + 1; point != end; ++point) {
        if (!isNear(*kept, *point)) *++kept = *point;
    }
    return kept + 1;
}

template <class Point, class Near>
void dropClosingPoints(std::vector<Point>& ring, Near isNear) {
    while (ring.size() > 1 && isNear(ring.back(), ring.front())) ring.pop_back();
}

template <class Point, class Tolerance>
void removeRepeats(std::vector<Point>& ring, Tolerance tolerance) {
    const auto isNear = [tolerance](const Point& a, const Point& b) {
        return VexaMathHelper::isSamePnt(a, b, tolerance);
    };
    ring.erase(ring.begin(), keepFirstOfRuns(ring.rbegin(), ring.rend(), isNear).base());
    dropClosingPoints(ring, isNear);
}

template <class Point, class Near>
void removeTinyEdges(std::vector<Point>& path, Near isNear) {
    if (path.size() < 2) return;
    const bool closed = path.front() == path.back();
    path.erase(keepFirstOfRuns(path.begin(), path.end(), isNear), path.end());
    dropClosingPoints(path, isNear);
    if (closed) path.push_back(path.front());
}

bool continues(const FVector2D& runDirection, const FVector2D& edge) {
    constexpr double kCosThreeDegrees = 0.9986295347545738;
    return VexaMathHelper::dotProduct(runDirection, edge.normalized()) > kCosThreeDegrees;
}

/// The ring's last point, then the end of each straight run. Edges are compared with the first of their run, not with
/// each other, so that a slow curve is still cut.
std::vector<FVector2D> runCorners(const std::vector<FVector2D>& ring) {
    std::vector<FVector2D> corners = {ring.back()};
    FVector2D direction = (ring.front() - ring.back()).normalized();
    for (size_t i = 1; i < ring.size(); ++i) {
        const FVector2D edge = ring[i] - ring[i - 1];
        if (continues(direction, edge)) continue;
        corners.push_back(ring[i - 1]);
        direction = edge.normalized();
    }
    return corners;
}

/// Drops the last corners as far as they are in line with the first, and closes the ring with a copy of that.
void closeSeam(std::vector<FVector2D>& corners) {
    const FVector2D backward = (corners.back() - corners.front()).normalized();
    while (corners.size() > 1 && continues(backward, corners.end()[-2] - corners.back())) corners.pop_back();
    if (corners.size() > 1) corners.push_back(corners.front());
}

/// Whether every point strictly between `from` and `to` (an index that may run past the end once) lies within `tol`
/// of the chord between them.
bool chordCovers(const std::vector<ClipperLib::IntPoint>& ring, std::size_t from, std::size_t to, double tol,
                 double longest) {
    const ClipperLib::IntPoint& a = ring[from];
    const ClipperLib::IntPoint& b = ring[to % ring.size()];
    const double dx = static_cast<double>(b.X - a.X);
    const double dy = static_cast<double>(b.Y - a.Y);
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0 || length2 > longest * longest) return false;
    for (std::size_t k = from + 1; k < to; ++k) {
        const double px = static_cast<double>(ring[k].X - a.X);
        const double py = static_cast<double>(ring[k].Y - a.Y);
        const double along = std::clamp((px * dx + py * dy) / length2, 0.0, 1.0);
        const double ex = px - along * dx;
        const double ey = py - along * dy;
        if (ex * ex + ey * ey > tol * tol) return false;
    }
    return true;
}

}  // namespace

void VexaMathHelper::dropPointsNearChords(std::vector<ClipperLib::IntPoint>& ring, double tol, double longest) {
    // Long enough for the many points that a finely cut flat face leaves in line, short enough that a straight edge
    // of many points costs no more than a curve.
    constexpr std::size_t kLongestChord = 32;
    const std::size_t count = ring.size();
    if (count < 4) return;
    std::vector<ClipperLib::IntPoint> kept = {ring.front()};
    for (std::size_t from = 0;;) {
        std::size_t to = from + 1;
        while (to < count && to - from < kLongestChord && chordCovers(ring, from, to + 1, tol, longest)) ++to;
        if (to == count) break;
        kept.push_back(ring[to]);
        from = to;
    }
    ring.swap(kept);
}

bool VexaMathHelper::isSamePnt(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b, int eps) {
    return std::abs(a.X - b.X) <= eps && std::abs(a.Y - b.Y) <= eps;
}

void VexaMathHelper::removeRepeatedPnts(std::vector<FVector2D>& ring, float tol) { removeRepeats(ring, tol); }

void VexaMathHelper::removeRepeatedPnts(std::vector<PairInt>& ring, int tol) { removeRepeats(ring, tol); }

void VexaMathHelper::removeRepeatedPnts(std::vector<ClipperLib::IntPoint>& ring, int tol) { removeRepeats(ring, tol); }

void VexaMathHelper::removeRepeatedPnts0(std::vector<PairInt>& ring) { removeRepeats(ring, 0); }

void VexaMathHelper::eliminatePathTinySegs(std::vector<FVector2D>& path, double len) {
    removeTinyEdges(path, [len](const FVector2D& a, const FVector2D& b) {
        return std::abs(a.x - b.x) < len && std::abs(a.y - b.y) < len;
    });
}

void VexaMathHelper::eliminatePathTinySegs(std::vector<FVector3D>& path, double len) {
    removeTinyEdges(path, [len](const FVector3D& a, const FVector3D& b) { return isSamePnt(a, b, len); });
}

void VexaMathHelper::mergePathSegs(std::vector<FVector2D>& ring) {
    constexpr float kRepeatTolerance = 0.01f;  // mm
    removeRepeatedPnts(ring, kRepeatTolerance);
    if (ring.size() < 3) return;
    ring = runCorners(ring);
    if (ring.size() >= 3) closeSeam(ring);
}

void VexaMathHelper::checkPathDir(std::vector<FVector3D>& ring, const FVector3D& dir) {
    if (ring.size() < 3) return;
    ring.push_back(ring.front());
    if (FVector3D::dotProduct(area(ring), dir) < 0) std::ranges::reverse(ring);
    ring.pop_back();
}

void VexaMathHelper::convertToClipperPath(const std::vector<PairInt>& path, std::vector<ClipperLib::IntPoint>& out) {
    out.resize(path.size());
    std::ranges::transform(path, out.begin(), [](const PairInt& p) { return ClipperLib::IntPoint(p.x, p.y); });
}
