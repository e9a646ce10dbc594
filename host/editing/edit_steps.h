#pragma once

// The steps that the editing operations share. They give up by throwing `std::runtime_error` with a text for the user.

#include <stdexcept>

#include "host/editing/edit_outcome.h"

/// Three points for each triangle.
using Corners = std::vector<FVector3D>;
using EditedModels = std::vector<std::unique_ptr<ModelBase>>;

/// Turns what `edit` answers or throws into an outcome.
EditOutcome runEdit(const std::function<EditedModels()>& edit);

struct EditCancelled : std::runtime_error {
    EditCancelled() : runtime_error("Cancelled.") {}
};
void stopIfCancelled(const CancelCheck& cancelled);

/// The live faces, without the model's translation and lift.
Corners liveCorners(const TriModelBase& model);
/// A finished model with the name and the lift of `like`, whose faces lie where they would lie in `like`.
std::unique_ptr<ModelBase> modelLike(const ModelBase& like, const Corners& corners);

struct SolidMeasures {
    double volume = 0;
    /// The sum of the faces' area vectors: zero for a closed surface, even one with hairline cracks.
    DVector3D opening;
    double area = 0;
};
/// `origin`, on the platform, is the apex of the volumes. Near an edit it makes them insensitive to holes elsewhere.
SolidMeasures measureSolid(const TriModelBase& model, const FVector3D& origin);
