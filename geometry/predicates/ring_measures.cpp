#include <algorithm>
#include <climits>
#include <clipper.hpp>

#include "geometry/vexa_math_helper.h"

namespace {

template <class Point, class Cross>
auto shoelace(const std::vector<Point>& ring, Cross cross) {
    decltype(cross(ring[0], ring[0])) sum = 0;
    if (ring.empty()) return sum;
    for (size_t i = 0; i + 1 < ring.size(); ++i) sum += cross(ring[i], ring[i + 1]);
    return sum + cross(ring.back(), ring.front());
}

}  // namespace

double VexaMathHelper::area(const std::vector<FVector2D>& ring) {
    return shoelace(ring, [](const FVector2D& a, const FVector2D& b) { return crossProduct(a, b); }) * 0.5;
}

int64_t VexaMathHelper::area2(const std::vector<PairInt>& ring) {
    return shoelace(ring, [](const PairInt& a, const PairInt& b) { return crossProduct(a, b); });
}

int64_t VexaMathHelper::area2(const std::vector<ClipperLib::IntPoint>& ring) {
    return shoelace(ring,
                    [](const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b) { return a.X * b.Y - b.X * a.Y; });
}

FVector3D VexaMathHelper::area(const std::vector<FVector3D>& ring) {
    if (ring.size() < 3) return {};
    FVector3D sum;
    for (size_t i = 1; i < ring.size(); ++i)
        sum += FVector3D::crossProduct(ring[i - 1] - ring.back(), ring[i] - ring.back());
    return sum * 0.5f;
}

void VexaMathHelper::getPathBound(const std::vector<FVector2D>& path, BoundBox2D& box) { box.set(path); }

void VexaMathHelper::getPathBound(const std::vector<FVector2D>& path, float& minX, float& maxX, float& minY,
                                  float& maxY) {
    const BoundBox2D box(path);
    minX = box.min.x;
    maxX = box.max.x;
    minY = box.min.y;
    maxY = box.max.y;
}

void VexaMathHelper::getPathBound(const std::vector<PairInt>& path, int& minX, int& maxX, int& minY, int& maxY,
                                  bool reset) {
    if (reset) {
        minX = minY = INT_MAX;
        maxX = maxY = INT_MIN;
    }
    for (const auto [x, y] : path) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
}

void VexaMathHelper::getPathBound(const std::vector<FVector3D>& path, BoundBox& box) {
    box.reset();
    for (const FVector3D& point : path) box.combine(point);
}
