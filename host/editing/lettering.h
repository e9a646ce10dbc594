#pragma once

#include "host/editing/edit_outcome.h"

struct Lettering {
    /// Closed rings in mm round `place`, as the reader sees them: x to the right, y up. The letters are where the
    /// rings wind round a point, in either direction; they may overlap.
    std::vector<std::vector<FVector2D>> outlines;
    FVector3D place;   ///< on the surface
    FVector3D normal;  ///< of the surface there, pointing out of the model
    /// The top of the letters is turned this way as far as the surface allows; along y if it is the normal.
    FVector3D up{0, 0, 1};
    float depth = 1;  ///< how far the letters stand out from the surface, or sink into it
    bool raised = true;
};

/// One model, with the letters.
EditOutcome addLettering(const ModelBase& source, const Lettering& lettering, const CancelCheck& cancelled = {});
