#pragma once

#include "host/hollowing/hollowing_job.h"

/// What a new wall would lack in the model filled solid, as a fill fills it: its closed cavities taken out, and a
/// cavity that opens through its base floored. `Nothing` where that model has room for the wall that `job` builds, with
/// its settings. The model is only read, and a copy filled; its bounds must be fresh.
///
/// On the job's thread, once the job is done with the model. A cancel of the job stops it, and it throws then, as the
/// job's own stages do.
DigEmptyBase::WallLack wallLackOnceFilled(const ModelBase& model, const DigEmptyBase& job);
