#include "hollow/lattice/vertical_probe.h"

#include <algorithm>
#include <cmath>

#include "geometry/vexa_math_helper.h"
#include "model/model_base.h"

std::shared_ptr<VertexForEach> prepareVerticalProbes(const ModelBase& model) {
    constexpr float kBuckets = 200'000;
    constexpr float kSmallestBucket = 0.05f;  // mm
    const FVector3D extent = model.maxPnt - model.minPnt;
    return model.mesh.newPreProcessSliceXY(std::max(kSmallestBucket, std::sqrt(extent.x * extent.y / kBuckets)));
}

VerticalProbe::VerticalProbe(const VertexForEach& buckets, const FVector2D& point) : point_(point) {
    const FVector2D rect[] = {point, point};
    const auto pass = buckets.begin();
    for (Face face; pass->getSliceVertexNormaFlagXYTravel(rect, face.corners, &face.normal, nullptr);) {
        faces_.push_back(face);
    }
}

std::vector<float> VerticalProbe::crossings(float low, float high) const {
    std::vector<float> heights;
    for (const auto& [corners, normal] : faces_) {
        const auto [lowest, highest] = std::minmax({corners[0].z, corners[1].z, corners[2].z});
        if (lowest > high || highest < low) continue;
        FVector3D hit;
        if (VexaMathHelper::vertSegInterTri(point_, low, high, corners, normal, hit)) heights.push_back(hit.z);
    }
    return heights;
}
