#include "model/model_help_info.h"

#include <atomic>

#include "geometry/vexa_math_helper.h"
#include "model/model_base.h"

namespace {

std::atomic<SupportConfigSource> configSource = nullptr;

/// Calls `visit(corners, normal)` for the triangles whose boxes meet `box`.
template <class Visit>
void forEachTriangleNear(VertexForEach& walker, const BoundBox& box, Visit visit) {
    FVector3D range[] = {box.min, box.max};
    FVector3D corners[3];
    FVector3D normal;
    const auto faces = walker.begin();
    while (faces->getSliceVertexNormaFlagXYTravel(range, corners, &normal, nullptr)) visit(corners, normal);
}

}  // namespace

void setSupportConfigSource(SupportConfigSource source) { configSource = source; }

SupportConfig currentSupportConfig() {
    const SupportConfigSource source = configSource;
    return source ? source() : SupportConfig();
}

void ModelHelpInfo::recordSomeSupConfig() { static_cast<SupportConfig&>(*this) = currentSupportConfig(); }

void ModelHelpInfo::segInterModel(const std::shared_ptr<VertexForEach>& walker, const FVector3D& a, const FVector3D& b,
                                  std::vector<SegTrisInterSort>& hits, float tolerance) {
    hits.clear();
    forEachTriangleNear(
        *walker, BoundBox(a, b).offsetCpy(tolerance), [&](const FVector3D* tri, const FVector3D& normal) {
            FVector3D hit;
            if (VexaMathHelper::checkSegmentInterTri(a, b, tri, normal, hit, tolerance, /*bbox=*/true)) {
                hits.push_back({hit, normal});
            }
        });
}

bool ModelHelpInfo::pntNearModel(const std::shared_ptr<VertexForEach>& walker, const FVector3D& p, float maxDistance,
                                 FVector3D& nearest, FVector3D& normal) {
    double best = maxDistance;
    forEachTriangleNear(*walker, BoundBox(p).offsetCpy(maxDistance), [&](const FVector3D* tri, const FVector3D& n) {
        BoundBox reach(tri[0], tri[1]);
        reach.combine(tri[2]);
        if (!reach.offsetCpy(best).contain(p)) return;
        FVector3D closest;
        const double distance = VexaMathHelper::pntDistTri(p, tri, n, closest);
        if (distance < best) {
            best = distance;
            nearest = closest;
            normal = n;
        }
    });
    return best < maxDistance;
}
