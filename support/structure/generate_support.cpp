#include "support/structure/generate_support.h"

Support* GenerateSupport::genSupportObj(SupportType type, const FVector3D& topPnt, const FVector3D& bottomPnt,
                                        float topRadius, float bottomRadius) {
    return new Support(type, topPnt, bottomPnt, topRadius, bottomRadius);
}

RaftSupport* GenerateSupport::genRaftSupportObject(unsigned raftType, float areaRatio, float thickness, float height,
                                                   float angle, float gridPolyLen, float gridWidth) {
    auto* raft = new RaftSupport;
    raft->raftType = raftType;
    raft->areaRatio = areaRatio;
    raft->thickness = thickness;
    raft->height = height;
    raft->angle = angle;
    raft->gridPolyLen = gridPolyLen;
    raft->gridWidth = gridWidth;
    return raft;
}
