#pragma once

#include "support/structure/raft_support.h"

/// Makes support elements. The caller owns what it answers.
class GenerateSupport {
public:
    /// An element without triangles.
    static Support* genSupportObj(SupportType type, const FVector3D& topPnt, const FVector3D& bottomPnt,
                                  float topRadius, float bottomRadius);
    /// A raft plate without triangles; see `RaftSupport` for the values.
    static RaftSupport* genRaftSupportObject(unsigned raftType, float areaRatio, float thickness, float height,
                                             float angle, float gridPolyLen, float gridWidth);
};
