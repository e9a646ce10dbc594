#pragma once

// What the editing operations have in common. Each works on a copy, so its source never changes, and is slow for a
// large mesh: call it from a job. Places are platform coordinates in mm, with the source turned, scaled and moved as it
// stands.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/model_base.h"

/// Asked between the steps of an operation, on its thread; true ends it. May be empty.
using CancelCheck = std::function<bool()>;

struct EditOutcome {
    /// In the place of the source, with rotation and scale applied and without supports. Empty after a failure.
    std::vector<std::unique_ptr<ModelBase>> models;
    /// For the user: why there are no models.
    std::string message;
};
