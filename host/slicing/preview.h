#pragma once

#include <QImage>
#include <span>

#include "host/mesh/tri_mesh.h"

namespace orbit_kernel {

/// A square picture of the meshes, lit and seen from the front right above, for a printer's display.
/// It needs no graphics card and is safe on any thread.
QImage renderPreview(std::span<const hostmesh::TriMesh> meshes, int side);

}  // namespace orbit_kernel
