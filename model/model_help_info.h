#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/mesh/vertex_elements.h"
#include "model/model_supports.h"

class ModelBase;

/// Where a segment meets a triangle, and that triangle's normal.
struct SegTrisInterSort {
    FVector3D point;
    FVector3D normal;
};

/// Queries against a model's surface, in model coordinates. `walker` comes from `mesh.newPreProcessSliceXY`.
/// They change nothing and may run on several threads at once.
class ModelHelpInfo : public SupportConfig {
public:
    explicit ModelHelpInfo(ModelBase* model) : owner(model) {}

    /// Copies the support parameters in force.
    void recordSomeSupConfig();

    /// Sets `hits` to all crossings of the segment with the surface, in no particular order.
    static void segInterModel(const std::shared_ptr<VertexForEach>& walker, const FVector3D& a, const FVector3D& b,
                              std::vector<SegTrisInterSort>& hits, float tolerance);
    /// Finds the surface point nearest to `p`. False, with the outputs untouched, when none is closer than
    /// `maxDistance`.
    static bool pntNearModel(const std::shared_ptr<VertexForEach>& walker, const FVector3D& p, float maxDistance,
                             FVector3D& nearest, FVector3D& normal);

    ModelBase* const owner;
    /// A range of the mesh's blocks, first and last included, that the support layout treats as an inner shell.
    std::int32_t firstRangeElement = -1;
    std::int32_t lastRangeElement = -1;
    bool elementRangeInUse = false;
};
