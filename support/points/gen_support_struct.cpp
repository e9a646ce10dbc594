#include "support/points/gen_support_struct.h"

#include <algorithm>

#include "support/points/zy_add_support_params.h"
#include "support/structure/support_para.h"
#include "support/structure/supports.h"

using enum SupportType;

Support* GenSupportStruct::add(SupportType type, const FVector3D& p0, const FVector3D& p1, bool mirror, bool ownRadii,
                               float r0, float r1) {
    Support* element = cluster->addOneSupport(type, p0, p1, ownRadii, r0, r1);
    if (mirror) {
        FVector3D twin0;
        FVector3D twin1;
        params->getSymPnt(p0, twin0);
        params->getSymPnt(p1, twin1);
        cluster->addOneSupport(type, twin0, twin1, ownRadii, r0, r1);
    }
    return element;
}

Support* GenSupportStruct::genUpwardHornSupStruct(const FVector3D& p0, const FVector3D& p1, const SupPntInfo& info,
                                                  bool, bool, bool ownRadii, float r0, float r1) {
    Support* horn = add(UpwardHorn, p0, p1, /*mirror=*/false, ownRadii, r0, r1);
    if (!horn) return nullptr;
    horn->setSupportPntInfo(info);
    horn->touchPnt = info.pos;
    horn->tipDepth = static_cast<float>(SupportPara::GetInstance()->top.touchDepth);
    const double upright = std::clamp((p0 - p1).normalized().z, -1.0f, 1.0f);
    horn->tiltAngle = static_cast<float>(qel::radiansToDegrees(std::acos(upright)));
    return horn;
}

Support* GenSupportStruct::genDownwardHornSupStruct(const FVector3D& p0, const FVector3D& p1, bool mirror,
                                                    bool ownRadii, float r0, float r1) {
    Support* horn = add(DownwardHorn, p0, p1, mirror, ownRadii, r0, r1);
    if (horn) horn->tipDepth = static_cast<float>(SupportPara::GetInstance()->bottom.modelConnectDepth);
    return horn;
}

Support* GenSupportStruct::genMainConnSupStruct(const FVector3D& p0, const FVector3D& p1, bool, bool ownRadii, float r0,
                                                float r1) {
    return add(Main, p0, p1, /*mirror=*/false, ownRadii, r0, r1);
}

Support* GenSupportStruct::genJointSupStruct(const FVector3D& p, float h, bool mirror) {
    if (p.z - h < params->getZCoordGround()) return nullptr;
    return add(Joint, p + FVector3D(0, 0, h), p - FVector3D(0, 0, h), mirror);
}

Support* GenSupportStruct::genUpwardTouchSupStruct(const FVector3D& p0, const FVector3D& p1, bool mirror) {
    return add(UpwardTouch, p0, p1, mirror);
}

Support* GenSupportStruct::genDownwardTouchSupStruct(const FVector3D& p0, const FVector3D& p1, bool mirror) {
    return add(DownwardTouch, p0, p1, mirror);
}

Support* GenSupportStruct::genSlimSupStruct(const FVector3D& p0, const FVector3D& p1, const SupPntInfo& info,
                                            bool mirror) {
    const FVector3D up = (p0 - p1).normalized();
    const float radius = params->smallPillarRadius;
    FVector3D top = p0 + up * std::min(info.upThick, params->smallPillarUpDepth);
    FVector3D bottom = p1 - up * params->smallPillarDownDepth;
    if (params->smallPillarOn) {
        // The balls take over the ends; those of a very short pillar must not pass each other.
        const float inset = std::min(radius, 0.45f * top.distanceToPoint(bottom));
        top -= up * inset;
        bottom += up * inset;
    }

    Support* slim = add(Slim, top, bottom, mirror, /*ownRadii=*/true, radius, radius);
    if (!slim) return nullptr;
    slim->setSupportPntInfo(info);
    slim->touchPnt = info.pos;
    slim->touchPntValid = true;
    slim->tipDepth = params->smallPillarUpDepth;
    if (params->smallPillarOn) {
        for (const FVector3D& end : {top, bottom}) {
            add(Joint, end + up * radius, end - up * radius, mirror, /*ownRadii=*/true, radius, radius);
        }
    }
    return slim;
}
