#pragma once

#include "host/hollowing/hollowing_job.h"

/// Where the model is open. The values are the positions in the dialog's list.
enum class OpeningSide { Automatic = 0, Up = 1, Down = 2 };

/// Closes a model whose cavity opens through a flat rim: the cavity is filled, and the rim's outline is drawn out by
/// `height` (mm) into a base. The outcome is a copy that stands where the source does, or a message when there is no
/// such opening.
///
/// For any thread; it reads the source only at first, under its lock. It is one short step, so it reports no progress,
/// and a job that is cancelled drops the outcome.
HollowingOutcome addBase(const ModelBase& source, float height, OpeningSide side = OpeningSide::Automatic);
