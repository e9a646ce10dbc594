#pragma once

#include "host/editing/edit_outcome.h"

struct DrillHole {
    FVector3D place;   ///< on the surface
    FVector3D normal;  ///< of the surface there, pointing out of the model
    float diameter = 3;
    float depth = 6;  ///< from `place`, against the normal
};

/// One model, with a round hole.
EditOutcome drillHole(const ModelBase& source, const DrillHole& hole, const CancelCheck& cancelled = {});
