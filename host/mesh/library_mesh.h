#pragma once

#include <QString>

#include "host/mesh/tri_mesh.h"

class ModelBase;
class TriModelBase;

// The bridge to the geometry library, whose operations change the model they are given and so need a copy anyway.
// All of these are slow for a large mesh: call them from a job.
namespace hostmesh {

/// A finished library model that stands where `mesh` does: its vertices are centred, with the rest in `translation`.
/// Vertices and faces keep their numbers and are not welded again.
std::unique_ptr<ModelBase> toLibraryModel(const TriMesh& mesh, const QString& name);

/// The live faces of `model`, moved by its translation and lift.
TriMeshPtr fromLibraryModel(const TriModelBase& model);

/// Throws `std::runtime_error` with a text for the user when the file is unusable or `tracer` interrupts.
TriMeshPtr readStl(const QString& path, hostcore::Tracer& tracer);

/// Writes binary STL. After a failure, or when `tracer` interrupts, an earlier file is still there.
bool writeStl(const QString& path, const TriMesh& mesh, hostcore::Tracer* tracer = nullptr);

}  // namespace hostmesh
