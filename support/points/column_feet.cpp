#include <algorithm>
#include <numbers>

#include "support/points/gen_support_struct.h"
#include "support/points/zy_add_support_params.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"

namespace {

constexpr float kOnPlatform = 0.002f;   // mm
constexpr float kShortestMain = 0.05f;  // mm

/// What stands between a column and the platform, from the bottom up; a height of 0 leaves a piece out.
struct Foot {
    float height() const { return plate + pad + boss; }

    float plate = 0;  // of the raft, which is there already
    float pad = 0;
    float boss = 0;
    float plugRadius = 0;  // of a pad that only patches the raft; 0 for a pad of the configured size
};

/// A pad that carries the boss and reaches the bars from anywhere in a hole of a grid. Full-size pads would close
/// all the holes.
float plugRadius(const SupportPara& para, float columnRadius) {
    constexpr double kOverlap = 0.3;  // mm
    const double holeInradius = para.raft.raftShape == "Cross grid" ? para.raft.gridPolyLen / 2
                                : para.raft.raftShape == "Hexagonal grid"
                                    ? para.raft.gridPolyLen * std::numbers::sqrt3 / 2
                                    : 0;
    const double toBars = std::min(holeInradius + kOverlap, para.bottom.touchDiameter / 2);
    const double radius = std::max({toBars, para.general.diameterOfBossBottom / 2, double{columnRadius}});
    return static_cast<float>(para.bottom.touchShape == "Cone" ? 2 * radius : radius);  // a cone's top is half as wide
}

Foot chooseFoot(const SupportPara& para, const SupportGroupBase* group, const FVector2D& place, float radius,
                float room) {
    // A boss or a pad would make a bottom-connected raft pass for another kind.
    if (para.raft.raftShape == "Bottom connected") return {};
    Foot foot;
    foot.boss = std::max(static_cast<float>(para.general.heightOfBoss), 0.0f);
    if (group && group->checkPntsInRaftSlicePaths(place, radius)) {
        foot.plate = para.raft.thickness;
    } else if (para.bottom.touchShape != "None") {
        foot.pad = std::max(static_cast<float>(para.bottom.touchThickness), 0.0f);
        if (group && group->checkPntInRaftOutline(place)) {
            foot.pad = para.raft.thickness;
            foot.plugRadius = plugRadius(para, radius);
        }
    }
    if (foot.height() > room) foot.boss = 0;
    return foot.height() > room ? Foot() : foot;
}

}  // namespace

Support* ZyAddSupportParams::genMainSupStruct(Supports* cluster, const FVector3D& top, const FVector3D& bottom,
                                              bool mark, bool withMirror, bool ownRadii, float topRadius,
                                              float bottomRadius) const {
    const auto para = SupportPara::GetInstance();
    if (!ownRadii) {
        topRadius = static_cast<float>(para->middle.upDiameter / 2);
        bottomRadius = static_cast<float>(para->middle.downDiameter / 2);
    }
    const float height = top.z - bottom.z;
    if (height < para->general.triggerHeightOfLowMidSupDiam) bottomRadius = topRadius;

    Foot foot;
    if (std::abs(bottom.z - getZCoordGround()) < kOnPlatform) {
        foot = chooseFoot(*para, findSupportGroup(model), FVector2D(bottom), bottomRadius, height - kShortestMain);
    }
    const auto atHeight = [&bottom](float above) { return bottom + FVector3D(0, 0, above); };

    GenSupportStruct builder(this, cluster);
    Support* column = builder.add(SupportType::Main, top, atHeight(foot.height()), withMirror, /*ownRadii=*/true,
                                  topRadius, bottomRadius);
    if (!column) return nullptr;
    column->skipStableBrace = mark;
    cluster->mainSupport = column;
    if (foot.boss > 0) {
        const float wideEnd = std::max(static_cast<float>(para->general.diameterOfBossBottom / 2), bottomRadius);
        builder.add(SupportType::Stable, atHeight(foot.height()), atHeight(foot.plate + foot.pad), withMirror,
                    /*ownRadii=*/true, bottomRadius, wideEnd);
    }
    if (foot.pad > 0) {
        builder.add(SupportType::Bottom, atHeight(foot.pad), bottom, withMirror, /*ownRadii=*/foot.plugRadius > 0,
                    foot.plugRadius, foot.plugRadius);
    }
    return column;
}
