#include "host/hollowing/base_opening.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "geometry/polygon/paths_containment.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/bottom/cut_bottom.h"
#include "hollow/dig_empty_base.h"
#include "host/hollowing/cavity_shells.h"
#include "model/model_base.h"

namespace {

/// Share of an outline's area that its openings must cover for the base to count as open.
constexpr double kSmallestOpening = 0.01;
/// Share of the rays from an opening that must meet a roof for it to count as a cavity. A ring's hole lies partly under
/// the inner side of its tube, and a vent in a cavity's roof lets some rays out.
constexpr double kRoofedShare = 0.5;
/// Rays looked up from an opening, along each side of its bounds.
constexpr int kRaysAcross = 8;
constexpr double kBucketSize = 1;  // mm; of the columns of faces that the rays look through

using Ring = std::vector<FVector2D>;

/// Where the rings cross the line across them at `y`: the x of each crossing. Each ring repeats its first point.
std::vector<double> crossingsAt(const std::vector<const Ring*>& rings, double y) {
    std::vector<double> crossings;
    for (const Ring* ring : rings) {
        for (std::size_t k = 0; k + 1 < ring->size(); ++k) {
            const DVector2D a((*ring)[k]), b((*ring)[k + 1]);
            if ((a.y <= y) != (b.y <= y)) crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
    }
    return crossings;
}

bool liesWithin(const std::vector<const Ring*>& rings, const DVector2D& point) {
    return std::ranges::count_if(crossingsAt(rings, point.y), [&](double x) { return x > point.x; }) % 2 == 1;
}

/// A point inside the first ring and outside the rest: the middle of the first stretch of a line across it, at half
/// its height. None for a ring without area.
std::optional<DVector2D> pointWithin(const std::vector<const Ring*>& rings) {
    const auto [low, high] = std::ranges::minmax(*rings.front(), {}, &FVector2D::y);
    const double y = (static_cast<double>(low.y) + high.y) / 2;
    std::vector<double> crossings = crossingsAt(rings, y);
    if (crossings.size() < 2) return std::nullopt;
    std::ranges::sort(crossings);
    return DVector2D((crossings[0] + crossings[1]) / 2, y);
}

/// Where rays go up from an opening, the first of `rings`, with the islands in it after it: the middles of a grid's
/// cells that lie in the opening, or one point for an opening too thin to hold any.
std::vector<DVector2D> raysFrom(const std::vector<const Ring*>& rings) {
    const auto [left, right] = std::ranges::minmax(*rings.front(), {}, &FVector2D::x);
    const auto [low, high] = std::ranges::minmax(*rings.front(), {}, &FVector2D::y);
    const DVector2D corner(left.x, low.y);
    const DVector2D step(static_cast<double>(right.x - left.x) / kRaysAcross,
                         static_cast<double>(high.y - low.y) / kRaysAcross);
    std::vector<DVector2D> rays;
    for (int i = 0; i < kRaysAcross; ++i) {
        for (int j = 0; j < kRaysAcross; ++j) {
            const DVector2D point(corner.x + (i + 0.5) * step.x, corner.y + (j + 0.5) * step.y);
            if (liesWithin(rings, point)) rays.push_back(point);
        }
    }
    if (rays.empty()) {
        if (const std::optional<DVector2D> point = pointWithin(rings)) rays.push_back(*point);
    }
    return rays;
}

/// The z at which the vertical line through `point` meets the plane of a face that it passes through.
double heightAbove(const DVector3D& point, const FVector3D* corners) {
    const DVector3D a(corners[0]), b(corners[1]), c(corners[2]);
    const DVector3D normal = DVector3D::crossProduct(b - a, c - a);
    return a.z - (normal.x * (point.x - a.x) + normal.y * (point.y - a.y)) / normal.z;
}

/// The height of the lowest face above `point`; infinite where the ray leaves the model.
double roofAbove(const VertexForEach& columns, const DVector3D& point) {
    const FVector2D spot[2] = {FVector2D(point), FVector2D(point)};
    FVector3D corners[3];
    double roof = std::numeric_limits<double>::infinity();
    for (const auto near = columns.begin(); near->getSliceVertexNormaFlagXYTravel(spot, corners, nullptr, nullptr);) {
        if (crossingAbove(point, corners) != 0) roof = std::min(roof, heightAbove(point, corners));
    }
    return roof;
}

}  // namespace

bool opensThroughBase(ModelBase& model, float depth) {
    std::vector<Ring> rings;
    std::vector<fIndex_t> unusedFaces;
    std::vector<FVector3D> unusedCorners;
    const auto z = static_cast<float>(model.minPnt.z + DigEmptyBase::kBottomCutHeight);
    CutBottom::Cut(&model, z, rings, unusedFaces, unusedCorners, /*pathsOnly=*/true);
    PathsContainment nesting;
    nesting.determineContainment(rings, /*keep=*/true, /*useGiven=*/false, {});

    const std::shared_ptr<VertexForEach> columns = model.mesh.newPreProcessSliceXY(kBucketSize);
    const double lowestRoof = static_cast<double>(model.minPnt.z) + depth;
    for (int outline = 0; outline < std::ssize(rings); ++outline) {
        const double area = VexaMathHelper::area(rings[outline]);
        if (nesting.parent[outline] != outline || area <= 0) continue;
        double roofedArea = 0;
        for (const int hole : nesting.children[outline]) {
            std::vector<const Ring*> opening = {&rings[hole]};
            for (const int island : nesting.children[hole]) opening.push_back(&rings[island]);
            const std::vector<DVector2D> rays = raysFrom(opening);
            const auto roofed = std::ranges::count_if(rays, [&](const DVector2D& ray) {
                const double roof = roofAbove(*columns, {ray.x, ray.y, z});
                return std::isfinite(roof) && roof > lowestRoof;
            });
            if (static_cast<double>(roofed) > kRoofedShare * static_cast<double>(rays.size()))
                roofedArea += std::abs(VexaMathHelper::area(rings[hole]));
        }
        if (roofedArea > kSmallestOpening * area) return true;
    }
    return false;
}
