#pragma once

#include "host/jobs/progressor.h"
#include "host/printers/catalogue.h"
#include "host/scene/model_n.h"
#include "sdk/request/slice_settings.h"

class ModelBase;

// The two halves of slicing. Both are for a job's thread, and throw `UserError`.
namespace orbit_kernel {

/// Makes up for the resin's shrinkage: a model that fills `box` grows about its middle, and up from the platform.
QMatrix4x4 shrinkageMatrix(const hostmesh::Box& box, const ResinParameters& values);

struct SliceInput {
    std::vector<std::shared_ptr<ModelBase>> models;
    qel::SliceSettings settings;
    std::string format;
};

/// Bakes placement and shrinkage into copies, and draws the preview. `setup` has a profile.
SliceInput prepareSlicing(const std::vector<PlacedMesh>& models, const PrinterSetup& setup,
                          viewkit_core::Progressor& progressor);

/// After a failure or a stop, whatever stood at `path` is still there.
void writeSliceFile(SliceInput input, const QString& path, viewkit_core::Progressor& progressor);

}  // namespace orbit_kernel
