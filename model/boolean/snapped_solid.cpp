#include "model/boolean/snapped_solid.h"

#include "foundation/math/bound_box.h"
#include "model/tri_model_base.h"
#include "model/vertical_ray.h"

namespace {

constexpr double kCellSize = 1;  // mm

}  // namespace

bool SnappedSolid::contains(std::span<const DVector3D> samples) {
    const FVector3D offset = model_.getOffset();
    const auto gridUnit = static_cast<float>(1 / scale_);
    const BoundBox reach = BoundBox(model_.minPnt, model_.maxPnt).offsetCpy(gridUnit);
    const auto snapped = [&](const FVector3D& vertex) { return DVector3D(snapToGrid(vertex + offset, scale_)); };

    int votes = 0;
    for (const DVector3D& sample : samples) {
        const FVector3D own = FVector3D(sample / scale_) - offset;
        if (!reach.contain(own)) return false;
        if (!cells_) cells_ = model_.mesh.newPreProcessSliceXY(kCellSize);

        int exitsAbove = 0, entriesBelow = 0;
        forFacesInColumn(*cells_, FVector2D(own), gridUnit, [&](const std::array<FVector3D, 3>& face, fIndex_t) {
            const auto hit =
                verticalCrossing(DVector2D(sample), {snapped(face[0]), snapped(face[1]), snapped(face[2])});
            if (!hit) return;
            if (hit->z > sample.z) {
                exitsAbove += hit->facing;
            } else {
                entriesBelow -= hit->facing;
            }
        });
        if (exitsAbove == entriesBelow) return exitsAbove > 0;
        votes += (exitsAbove > 0 ? 1 : -1) + (entriesBelow > 0 ? 1 : -1);
    }
    return votes > 0;
}
