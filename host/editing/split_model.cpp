#include "host/editing/split_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/editing/indexed_surface.h"
#include "host/editing/surface_tool.h"
#include "model/baked_copy.h"
#include "model/boolean/tris_bool_op.h"

namespace {

constexpr float kMargin = 1;              // mm by which the blade reaches beyond the model
constexpr float kBladeThickness = 0.2f;   // mm
constexpr float kThinnestPart = 0.02f;    // mm
constexpr double kLargestLoss = 0.005;    // of the volume
constexpr double kLargestOpening = 1e-3;  // of the area

bool isClosed(const SolidMeasures& solid) { return solid.opening.length() <= kLargestOpening * solid.area; }

/// What is left of `whole` without the side of the plane on which `direction` (+1 or -1) lies.
std::unique_ptr<ModelBase> withoutSide(const ModelBase& whole, const FVector3D& onPlane, int axis, float direction) {
    FVector3D normal, up;
    normal[axis] = direction;
    up[(axis + 1) % 3] = 1;
    const SurfaceFrame frame(onPlane, normal, up);
    const float x = whole.size[(axis + 2) % 3] / 2 + kMargin, y = whole.size[(axis + 1) % 3] / 2 + kMargin;

    // A thin blade on the unwanted side severs it, and spares the boolean all faces but those near the plane.
    ModelBase blade;
    blade.mesh.triangles(extrude({{{-x, -y}, {x, -y}, {x, y}, {-x, y}}}, frame, 0, kBladeThickness,
                                 [](const FVector2D&) { return 0.0f; }));
    blade.calculateModelSize();
    const std::unique_ptr<ModelBase> part = bakedCopy(whole);
    TrisBoolOp(TrisBoolOp::kUsualScale).exec(part.get(), &blade, TrisBoolOpType::Difference, 0);
    for (const auto& block : part->mesh.elements()) {
        for (int face = 0; face < block->faceCount(); ++face) {
            const bool severed = std::ranges::any_of(block->corners(face), [&](const FVector3D& corner) {
                return frame.toLocal(corner + part->getOffset()).z > kBladeThickness / 2;
            });
            if (severed) block->setFIdxStatus(face, VertexElement::Deleted);
        }
    }

    IndexedSurface surface(liveCorners(*part));
    surface.closeHoles();  // the hairline cracks of the boolean
    return modelLike(*part, surface.corners());
}

}  // namespace

EditOutcome splitModel(const ModelBase& source, const SplitPlane& plane, const CancelCheck& cancelled) {
    return runEdit([&] {
        const std::unique_ptr<ModelBase> whole = bakedCopy(source);
        FVector3D onPlane = whole->getOffset();  // the middle of the model
        if (plane.axis < 0 || plane.axis > 2 ||
            !(std::abs(plane.position - onPlane[plane.axis]) < whole->size[plane.axis] / 2 - kThinnestPart)) {
            throw std::runtime_error("The plane does not pass through the model.");
        }
        onPlane[plane.axis] = plane.position;
        const SolidMeasures before = measureSolid(*whole, onPlane);
        if (!isClosed(before) || before.volume <= 0) {
            throw std::runtime_error("The model is not a closed solid. Repair it first.");
        }

        EditedModels parts;
        double volume = 0;
        bool sound = true;
        for (const float direction : {1.0f, -1.0f}) {
            stopIfCancelled(cancelled);
            const SolidMeasures part =
                measureSolid(*parts.emplace_back(withoutSide(*whole, onPlane, plane.axis, direction)), onPlane);
            sound &= part.volume > 0 && isClosed(part);
            volume += part.volume;
        }
        stopIfCancelled(cancelled);
        if (!sound || std::abs(volume - before.volume) > kLargestLoss * before.volume) {
            throw std::runtime_error("The model cannot be split cleanly here. Repair it, or move the plane a little.");
        }
        return parts;
    });
}
