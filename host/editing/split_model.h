#pragma once

#include "host/editing/edit_outcome.h"

/// The plane on which the coordinate `axis` (0 x, 1 y, 2 z) is `position`.
struct SplitPlane {
    int axis = 2;
    float position = 0;
};

/// Two closed models: the part below the plane, then the part above it.
EditOutcome splitModel(const ModelBase& source, const SplitPlane& plane, const CancelCheck& cancelled = {});
