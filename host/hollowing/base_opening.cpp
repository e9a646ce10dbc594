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

/// An opening of the base section, and the rays that look up from it.
struct Opening {
    int outline;  // that holds it
    double area;
    std::vector<DVector2D> rays;
    std::vector<double> roofs;  // the lowest face above each ray; infinite where it leaves the model
    DVector2D low, high;        // the bounds of the rays

    Opening(int outline, double area, std::vector<DVector2D> rays_)
        : outline(outline), area(area), rays(std::move(rays_)), roofs(rays.size(), kOpenSky) {
        low = high = rays.front();
        for (const DVector2D& ray : rays) {
            low = {std::min(low.x, ray.x), std::min(low.y, ray.y)};
            high = {std::max(high.x, ray.x), std::max(high.y, ray.y)};
        }
    }

    /// Lowers the roof of each ray, from height `z` (mm), that the face passes over.
    void lowerRoofs(const FVector3D* corners, float z) {
        const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
        const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
        if (right < low.x || left > high.x || top < low.y || bottom > high.y) return;
        for (std::size_t k = 0; k < rays.size(); ++k) {
            const DVector3D point(rays[k].x, rays[k].y, z);
            if (crossingAbove(point, corners) != 0) roofs[k] = std::min(roofs[k], heightAbove(point, corners));
        }
    }

    /// Whether most of it lies under a roof higher than `lowestRoof` (mm).
    bool isRoofed(double lowestRoof) const {
        const auto roofed =
            std::ranges::count_if(roofs, [&](double roof) { return roof != kOpenSky && roof > lowestRoof; });
        return static_cast<double>(roofed) > kRoofedShare * static_cast<double>(roofs.size());
    }

    static constexpr double kOpenSky = std::numeric_limits<double>::infinity();
};

}  // namespace

bool opensThroughBase(ModelBase& model, float depth) {
    std::vector<Ring> rings;
    std::vector<fIndex_t> unusedFaces;
    std::vector<FVector3D> unusedCorners;
    const auto z = static_cast<float>(model.minPnt.z + DigEmptyBase::kBottomCutHeight);
    CutBottom::Cut(&model, z, rings, unusedFaces, unusedCorners, /*pathsOnly=*/true);
    PathsContainment nesting;
    nesting.determineContainment(rings, /*keep=*/true, /*useGiven=*/false, {});

    std::vector<Opening> openings;
    for (int outline = 0; outline < std::ssize(rings); ++outline) {
        if (nesting.parent[outline] != outline) continue;
        for (const int hole : nesting.children[outline]) {
            std::vector<const Ring*> opening = {&rings[hole]};
            for (const int island : nesting.children[hole]) opening.push_back(&rings[island]);
            std::vector<DVector2D> rays = raysFrom(opening);
            if (!rays.empty())
                openings.emplace_back(outline, std::abs(VexaMathHelper::area(rings[hole])), std::move(rays));
        }
    }
    if (openings.empty()) return false;

    FVector3D corners[3];
    int status = 0;
    for (const auto faces = model.mesh.forEach().begin(); faces->getVertexNormaFlagTravel(corners, nullptr, &status);) {
        if (status == VertexElement::Deleted) continue;
        for (Opening& opening : openings) opening.lowerRoofs(corners, z);
    }
    std::vector<double> roofedArea(rings.size());
    const double lowestRoof = static_cast<double>(model.minPnt.z) + depth;
    for (const Opening& opening : openings) {
        if (opening.isRoofed(lowestRoof)) roofedArea[opening.outline] += opening.area;
    }
    for (int outline = 0; outline < std::ssize(rings); ++outline) {
        const double area = VexaMathHelper::area(rings[outline]);
        if (area > 0 && roofedArea[outline] > kSmallestOpening * area) return true;
    }
    return false;
}
