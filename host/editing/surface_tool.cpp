#include "host/editing/surface_tool.h"

#include <cmath>
#include <stdexcept>

#include "model/baked_copy.h"
#include "model/boolean/tris_bool_op.h"

namespace {

constexpr double kCapScale = 1024;  // grid units per mm; a power of two, so that grid points survive as floats

/// Shares of the tool's volume and area that rounding to the boolean's grid may account for.
constexpr double kSmallestChange = 1e-4;
constexpr double kLargestExcess = 0.05;
constexpr double kLargestOpening = 0.005;

}  // namespace

SurfaceFrame::SurfaceFrame(const FVector3D& place, const FVector3D& normal, const FVector3D& up)
    : origin(place), z(normal.normalized()) {
    if (!std::isfinite(place.length() + z.length()) || z == FVector3D()) {
        throw std::runtime_error("There is no surface at this place.");
    }
    constexpr float kNearlyParallel = 0.01f;
    for (const FVector3D& upward : {up.normalized(), FVector3D(0, 1, 0), FVector3D(0, 0, 1)}) {
        x = FVector3D::crossProduct(upward, z);
        if (x.length() > kNearlyParallel) break;
    }
    x.normalize();
    y = FVector3D::crossProduct(z, x);
}

FVector3D SurfaceFrame::toLocal(const FVector3D& point) const {
    const FVector3D step = point - origin;
    return {FVector3D::dotProduct(step, x), FVector3D::dotProduct(step, y), FVector3D::dotProduct(step, z)};
}

Corners extrude(const std::vector<std::vector<FVector2D>>& rings, const SurfaceFrame& frame, float below, float above,
                const std::function<float(const FVector2D&)>& heightAt) {
    Triangulate caps(kCapScale, /*alternativeMode=*/false);
    caps.triangulatePathsStrict(rings, /*rebuild=*/true);
    std::vector<PairInt> capCorners;
    caps.getTrisByType(capCorners, TriangulateTri::kSolid);

    const auto bottomAndTop = [&](const PairInt& gridPoint) {
        const FVector2D p = fromGrid(gridPoint, kCapScale);
        const float height = heightAt(p);
        return std::pair(frame.toPlatform({p.x, p.y, height - below}), frame.toPlatform({p.x, p.y, height + above}));
    };
    Corners solid;
    for (std::size_t k = 0; k < capCorners.size(); k += 3) {
        const auto [a, aTop] = bottomAndTop(capCorners[k]);
        const auto [b, bTop] = bottomAndTop(capCorners[k + 1]);
        const auto [c, cTop] = bottomAndTop(capCorners[k + 2]);
        solid.insert(solid.end(), {aTop, bTop, cTop, c, b, a});
    }
    for (std::size_t k = 0; k < caps.nodedSegments.size(); k += 2) {
        const auto [a, aTop] = bottomAndTop(caps.nodedSegments[k]);
        const auto [b, bTop] = bottomAndTop(caps.nodedSegments[k + 1]);
        solid.insert(solid.end(), {a, b, bTop, a, bTop, aTop});
    }
    return solid;
}

std::unique_ptr<ModelBase> applyTool(const ModelBase& source, const Corners& tool, ToolUse use,
                                     const CancelCheck& cancelled) {
    stopIfCancelled(cancelled);
    ModelBase toolModel;
    toolModel.mesh.triangles(tool);
    toolModel.calculateModelSize();
    const SolidMeasures ofTool = measureSolid(toolModel, toolModel.centre);
    const std::unique_ptr<ModelBase> model = bakedCopy(source);
    const SolidMeasures before = measureSolid(*model, toolModel.centre);

    stopIfCancelled(cancelled);
    const TrisBoolOpType operation = use == ToolUse::Join ? TrisBoolOpType::Union : TrisBoolOpType::Difference;
    TrisBoolOp(TrisBoolOp::kUsualScale).exec(model.get(), &toolModel, operation, 0);
    stopIfCancelled(cancelled);

    const SolidMeasures after = measureSolid(*model, toolModel.centre);
    const double change = (use == ToolUse::Join ? 1 : -1) * (after.volume - before.volume) / ofTool.volume;
    if (after.area == 0) throw std::runtime_error("Nothing of the model would be left.");
    if (std::abs(change) < kSmallestChange) throw std::runtime_error("This would not change the model.");
    const bool staysClosed = (after.opening - before.opening).length() < kLargestOpening * ofTool.area;
    if (!(change > 0 && change < 1 + kLargestExcess && staysClosed)) {
        throw std::runtime_error("The surface cannot be cut cleanly here. Repair the model, or try another place.");
    }
    return modelLike(*model, liveCorners(*model));
}
