#pragma once

#include <memory>
#include <vector>

#include "foundation/math/vectors.h"

class ModelBase;
class VertexForEach;

/// Buckets of the model's faces for `VerticalProbe`: about 200,000 over its footprint.
std::shared_ptr<VertexForEach> prepareVerticalProbes(const ModelBase& model);

/// The faces of a mesh that a vertical line may meet.
class VerticalProbe {
public:
    VerticalProbe(const VertexForEach& buckets, const FVector2D& point);

    const FVector2D& point() const { return point_; }
    /// The heights, in no order, at which it passes through a face between the two given.
    std::vector<float> crossings(float low, float high) const;

private:
    struct Face {
        FVector3D corners[3];
        FVector3D normal;
    };

    FVector2D point_;
    std::vector<Face> faces_;
};
