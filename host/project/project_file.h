#pragma once

#include "host/jobs/progressor.h"
#include "host/printers/catalogue.h"
#include "host/scene/model_data.h"

// A project file, with all numbers little-endian:
//
//     "ZV3DPRJ1", a 32-bit length and that much JSON, the shapes that the JSON lists, and a CRC-32 of all before it.
//
// A shape is its vertices (three floats each), its faces (three 32-bit indices each) and its support points' file.
// Clones share one shape. Reading and writing are for a job's thread, and throw `UserError`, also when stopped.
namespace orbit_kernel {

struct ProjectModel {
    QString name;
    zvkernel::ModelNDataPtr data;
    Placement placement;
    bool visible = true;
    bool transparent = false;
};

struct ProjectContent {
    std::vector<ProjectModel> models;
    std::optional<PrinterSetup> printer;
    /// mm; the height from the platform that the supports were made for.
    std::optional<float> supportHeight;
    /// Set by reading: why the stored printer and profile cannot be used. The models are sound all the same.
    QString printerFailure;
};

/// After a failure, whatever stood at `path` is still there.
void writeProject(const QString& path, const ProjectContent& content, viewkit_core::Progressor& progressor);
ProjectContent readProject(const QString& path, viewkit_core::Progressor& progressor);

}  // namespace orbit_kernel
