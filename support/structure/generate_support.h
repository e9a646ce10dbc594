#pragma once

#include <string>

#include "support/structure/raft/raft_support.h"

/// Makes support elements, in the shapes that `SupportPara` names. The caller owns what it answers.
/// Several threads may build at once.
class GenerateSupport {
public:
    /// The radii count only with `ownRadii`; otherwise the type's own apply:
    /// - horns: those of the top section, the thin end at `top`;
    /// - a column: those of the middle section, and a slanted main its upper one throughout;
    /// - a boss: from the column's lower radius to `diameterOfBossBottom`;
    /// - a pad: half the bottom `touchDiameter`. "Skate" is undercut, and the "Cone" mesh narrows by itself;
    /// - touches and joints: half the distance of the two ends; slims: half `smallPillarDiameter`.
    GenerateSupport(SupportType kind, const FVector3D& top, const FVector3D& bottom, bool ownRadii, float atTop,
                    float atBottom, void* /*user*/ = nullptr);

    /// A closed, outward-facing element. Null when its shape has no mesh (rafts and auxiliaries never have one), or
    /// when a value is not finite.
    Support* genOneSupport() const;

    /// A reference mesh that the parameters in force call for and `SupportBasicModel` lacks; empty when all are there.
    static std::string missingShape();

    /// An element without triangles.
    static Support* genSupportObj(SupportType type, const FVector3D& topPnt, const FVector3D& bottomPnt,
                                  float topRadius, float bottomRadius);
    /// A raft plate without triangles; see `RaftSupport` for the values.
    static RaftSupport* genRaftSupportObject(unsigned raftType, float areaRatio, float thickness, float height,
                                             float angle, float gridPolyLen, float gridWidth);

private:
    SupportType type;
    FVector3D topPnt;
    FVector3D bottomPnt;
    float topRadius;
    float bottomRadius;
};
