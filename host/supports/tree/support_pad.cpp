#include "host/supports/tree/support_pad.h"

#include <numbers>

#include "geometry/convex_hull.h"

namespace slaWrapper {
namespace {

constexpr int kCornerSteps = 16;  // of a full turn

std::vector<FVector2D> hullOf(const std::vector<FVector2D>& points) {
    ConvexHull hull;
    hull.genConvexHull(points, /*recordSource=*/false);
    std::vector<FVector2D> outline;
    hull.getResultPath(outline);
    return outline;
}

/// The hull of discs around `feet`.
std::vector<FVector2D> outlineAround(std::vector<FVector2D> feet, float radius) {
    if (std::vector<FVector2D> outer = hullOf(feet); outer.size() >= 3) feet = std::move(outer);
    std::vector<FVector2D> rims;
    for (int step = 0; step < kCornerSteps; ++step) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kCornerSteps;
        for (const FVector2D& foot : feet) rims.push_back(foot + FVector2D(std::cos(angle), std::sin(angle)) * radius);
    }
    return hullOf(rims);
}

}  // namespace

TriMeshPtr buildPad(const SupportTree& tree, const SLA_Support_Params::Pad& pad) {
    if (pad.shape == "None") return nullptr;
    std::vector<FVector2D> feet;
    double widest = 0;
    for (const SingleSupportPtr& support : tree.supports) {
        if (support->anchored) continue;
        feet.emplace_back(support->foot.x(), support->foot.y());
        widest = std::max(widest, support->params.bottomBRadius);
    }
    if (feet.empty()) return nullptr;

    const std::vector<FVector2D> outline = outlineAround(std::move(feet), static_cast<float>(widest + pad.brim));
    const auto corner = [&](std::size_t i, double z) {
        return QVector3D(outline[i % outline.size()].x, outline[i % outline.size()].y, static_cast<float>(z));
    };
    auto mesh = std::make_shared<hostmesh::TriMesh>();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        mesh->addTriangle(corner(i, 0), corner(i + 1, 0), corner(i + 1, pad.thickness));
        mesh->addTriangle(corner(i, 0), corner(i + 1, pad.thickness), corner(i, pad.thickness));
        if (i < 2) continue;
        mesh->addTriangle(corner(0, 0), corner(i, 0), corner(i - 1, 0));
        mesh->addTriangle(corner(0, pad.thickness), corner(i - 1, pad.thickness), corner(i, pad.thickness));
    }
    return mesh;
}

}  // namespace slaWrapper
