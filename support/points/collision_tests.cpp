#include <algorithm>

#include "support/points/compass.h"
#include "support/points/surface_index.h"
#include "support/points/zy_add_support_params.h"
#include "support/structure/support_para.h"

namespace {

using Sense = SurfaceIndex::Sense;

constexpr float kOffSurface = 0.02f;  // mm; a line that ends on the model is tested up to this far from its end

/// How far the start of a column's test moves down because the tip is too short to hold its top clear of the model.
float shortTipDrop(const SupportPara& para) {
    const double freeLength = para.top.connectLength - (para.top.touchShape == "None" ? para.top.touchDepth : 0);
    const double radius = para.middle.upDiameter / 2;
    return freeLength < radius ? static_cast<float>(radius) : 0;
}

}  // namespace

bool ZyAddSupportParams::hornCollisionDetection(const FVector3D& a, const FVector3D& b, float r, float ratio,
                                                bool isTip, bool testJoint) const {
    const auto para = SupportPara::GetInstance();
    if (!para->general.hornCollisionDetection) return false;
    const SurfaceIndex& surface = determine->surface();
    if (surface.encloses(b)) return true;
    const Frustum horn{a, b, r * ratio, r};
    const FVector3D axis = (b - a).normalized();
    if (testJoint && surface.anyFaceIn({b, b + axis * r, r, r})) return true;

    // The contact end may stick out of the far side of a thin wall, and so enter it.
    const auto contact =
        static_cast<float>(isTip ? para->top.touchDepth : para->bottom.modelConnectDepth) + kOffSurface;
    if (!(contact < horn.length())) return false;
    const Frustum tested = horn.between(contact, horn.length());
    if (surface.firstCrossing(tested.from, b, Sense::Entering)) return true;
    const auto [first, second] = acrossAxis(axis);
    for (std::size_t ring = 0; ring < kRingSteps.size(); ++ring) {
        const FVector3D outward = first * ringDirection(ring).x + second * ringDirection(ring).y;
        const FVector3D rim = b + outward * r;
        if (surface.firstCrossing(tested.from + outward * tested.fromRadius, rim, Sense::Entering) ||
            surface.firstCrossing(b, rim)) {
            return true;
        }
    }
    return false;
}

bool ZyAddSupportParams::mainCollisionDetection(const FVector3D& top, float rUp, float rDown, float stopZ,
                                                bool testInside, bool testJoint, bool exactTop, float* hitZ,
                                                fIndex_t* hitFace) const {
    const auto para = SupportPara::GetInstance();
    if (!para->general.mainCollisionDetection) return false;
    if (hitFace) hitFace->element = -1;
    const SurfaceIndex& surface = determine->surface();
    const auto meets = [&](const Frustum& piece) {
        if (!hitZ) return surface.anyFaceIn(piece) != nullptr;
        const auto hit = surface.firstContact(piece);
        if (hit && hit->point.z > *hitZ) {
            *hitZ = hit->point.z;
            if (hitFace) *hitFace = hit->face->address;
        }
        return hit.has_value();
    };

    const FVector3D start(top.x, top.y, exactTop ? top.z : top.z - shortTipDrop(*para));
    const auto ballRadius = static_cast<float>(para->middle.upDiameter / 2);
    // A cone inside the upper half of the ball; the lower half is in the column.
    if (testJoint && meets({start + FVector3D(0, 0, ballRadius), start, 0, ballRadius})) return true;
    if (start.z > stopZ && meets({start, {top.x, top.y, stopZ}, rUp, rDown})) return true;
    return testInside && surface.encloses(start);
}

bool ZyAddSupportParams::vertSegCollisionDetection(const FVector3D& p, float z) const {
    return SupportPara::GetInstance()->general.mainCollisionDetection &&
           determine->surface().firstCrossing(p, {p.x, p.y, z});
}

bool ZyAddSupportParams::connCollisionDetection(const FVector3D& a, const FVector3D& b, float r,
                                                bool testInside) const {
    if (!SupportPara::GetInstance()->general.connCollisionDetection) return false;
    const SurfaceIndex& surface = determine->surface();
    return surface.anyFaceIn({a, b, r, r}) || (testInside && surface.encloses((a + b) / 2));
}

bool ZyAddSupportParams::crossCollisionDetection(const FVector3D& a, const FVector3D& b, float r) const {
    if (!SupportPara::GetInstance()->general.crossCollisionDetection) return false;
    const SurfaceIndex& surface = determine->surface();
    const Frustum piece{a, b, r, r};
    const float length = piece.length();
    if (!(length > 2 * kOffSurface)) return false;
    const Frustum axis = piece.between(kOffSurface, length - kOffSurface);
    return surface.firstCrossing(axis.from, axis.to) || surface.encloses((a + b) / 2) ||
           (length > 4 * r && surface.anyFaceIn(piece.between(2 * r, length - 2 * r)));
}
