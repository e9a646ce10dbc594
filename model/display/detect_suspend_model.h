#pragma once

#include <cstdint>
#include <vector>

#include "foundation/math/bound_box.h"
#include "model/tri_model_base.h"

/// One region of a model that needs support, in model coordinates. Support-point detection fills it.
struct SuspendArea {
    /// The height at which a support must pass through the area to cover it.
    float testHeight() const { return refZ - refDepth(); }
    float refDepth() const { return offset.z; }

    bool valid = false;
    std::vector<std::uint64_t> cellKeys;  ///< cell and interval of the detection grid
    std::vector<FVector3D> points;        ///< a support within its diameter of one of them covers the area
    BoundBox2D box2D;
    float refZ = 0;
    FVector3D offset;  ///< of `box2D` and `refZ` from model coordinates; its z is the reference depth
    float nearRange = 0;
    std::int32_t supportCount = 0;  ///< supports that cover the area
    BoundBox box;
    std::vector<FVector2D> outline;
    std::vector<std::vector<FVector2D>> holes;
};

/// A suspended area with the triangles that show it.
class DetectSuspendModel : public TriModelBase {
public:
    DetectSuspendModel() = default;
    ~DetectSuspendModel() override { leaveRegistry(); }
    DetectSuspendModel(const DetectSuspendModel&) = delete;
    DetectSuspendModel& operator=(const DetectSuspendModel&) = delete;

    SuspendArea suspendArea;
};
