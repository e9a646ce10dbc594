#pragma once

#include <memory>

#include "foundation/math/vectors.h"
#include "sdk/request/slice_settings.h"
#include "slicing/pipeline/slice_processor.h"

namespace qel {

/// The SDK's corrector stage. It changes nothing.
class SliceCorrectorImage : public SliceCorrectorOrdinary {
public:
    static std::shared_ptr<SliceCorrectorImage> Create() { return std::make_shared<SliceCorrectorImage>(); }
};

/// A slicing run that only lays the layers out and prepares the meshes. Each layer is cut and drawn when a writer
/// asks for it, on that writer's thread.
class ImmediatelySliceProcessor : public SliceProcessorAbstract {
public:
    static std::shared_ptr<ImmediatelySliceProcessor> Create() { return std::make_shared<ImmediatelySliceProcessor>(); }
    ImmediatelySliceProcessor();

    /// The run adds `weight` to `*callerProgress`. Both pointers may be null. Refused while a run is under way.
    bool init(float* callerProgress, bool* callerInterrupt, float weight, const SliceSettings& settings);

    void progressCall(float step);
    bool taskIsBreak() const;
    void taskBreak();

    /// The extent of all that the last run sliced, in mm.
    FVector3D modelSize;

protected:
    bool slicePrivate() override;

private:
    float progressWeight = 1;
    float* progress = nullptr;
    bool* interrupt = nullptr;
};

}  // namespace qel
