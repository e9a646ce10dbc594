#include "host/editing/lettering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "geometry/polygon/path_bool_op.h"
#include "geometry/vexa_math_helper.h"
#include "host/editing/surface_tool.h"
#include "model/baked_copy.h"
#include "model/vertical_ray.h"

namespace {

using Rings = std::vector<std::vector<FVector2D>>;

constexpr double kOutlineScale = 128;   // grid units per mm
constexpr float kShortestEdge = 0.02f;  // mm
constexpr double kDrapeStep = 1;        // mm between the points at which the letters follow the surface
constexpr float kOverlap = 0.4f;        // mm that the letters reach through the surface, for what curves between those

/// Rings that do not cross, outer ones counter-clockwise, with short edges.
Rings unitedOutlines(Rings outlines) {
    double area = 0;
    for (const auto& ring : outlines) area += VexaMathHelper::area(ring);
    if (!std::isfinite(area) || area == 0) return {};
    if (area < 0) std::ranges::for_each(outlines, std::ranges::reverse);

    PathBoolOp polygons(kOutlineScale, /*mode=*/false);
    polygons.unionOp(outlines, PathBoolOpRetainMethod::Union, /*filter=*/true, 0, kShortestEdge);
    polygons.getResultPaths(outlines);
    Rings sampled;
    for (const auto& ring : outlines) {
        if (ring.size() >= 3) VexaMathHelper::samplePath(ring, kDrapeStep, sampled.emplace_back());
    }
    return sampled;
}

/// The surface under the letters, as heights over the frame's plane.
class Relief {
public:
    Relief(const ModelBase& model, const SurfaceFrame& frame, const BoundBox2D& region) {
        const Corners corners = liveCorners(model);
        for (std::size_t k = 0; k < corners.size(); k += 3) {
            FVector3D face[3];
            for (int corner = 0; corner < 3; ++corner)
                face[corner] = frame.toLocal(corners[k + corner] + model.getOffset());
            BoundBox2D bounds;
            VexaMathHelper::getTriBoundBox(face, bounds);
            if (bounds.overlap(region)) faces_.triangle(face);
        }
        cells_ = faces_.newPreProcessSliceXY(kDrapeStep);
    }

    /// Of the nearest face that looks at the reader. One that lies more steeply than 45 degrees above or below the
    /// place belongs to another part of the model.
    float heightAt(const FVector2D& spot) const {
        double nearest = INFINITY;
        forFacesInColumn(*cells_, spot, 0, [&](const std::array<FVector3D, 3>& face, fIndex_t) {
            const auto hit = verticalCrossing(spot, face);
            if (hit && hit->facing > 0 && std::abs(hit->z) < std::abs(nearest)) nearest = hit->z;
        });
        if (std::abs(nearest) > spot.length() + kOverlap) {
            throw std::runtime_error(
                "The text does not fit on the surface here. Make it smaller, or try another place.");
        }
        return static_cast<float>(nearest);
    }

private:
    VertexElements faces_;
    std::shared_ptr<VertexForEach> cells_;
};

}  // namespace

EditOutcome addLettering(const ModelBase& source, const Lettering& lettering, const CancelCheck& cancelled) {
    return runEdit([&] {
        BoundBox2D region;
        for (const auto& ring : lettering.outlines) region.combine(ring);
        if (region.isEmpty()) throw std::runtime_error("There is no text.");
        if (!isUsableLength(lettering.depth) || !isUsableLength(region.size().length())) {
            throw std::runtime_error("The size or the depth of the text is out of range.");
        }
        const Rings rings = unitedOutlines(lettering.outlines);
        if (rings.empty()) throw std::runtime_error("There is no text.");

        const SurfaceFrame frame(lettering.place, lettering.normal, lettering.up);
        const Relief relief(*bakedCopy(source), frame, region.offsetCpy(kDrapeStep));
        const Corners letters = extrude(rings, frame, lettering.raised ? kOverlap : lettering.depth,
                                        lettering.raised ? lettering.depth : kOverlap,
                                        [&](const FVector2D& spot) { return relief.heightAt(spot); });
        EditedModels models;
        models.push_back(applyTool(source, letters, lettering.raised ? ToolUse::Join : ToolUse::Cut, cancelled));
        return models;
    });
}
