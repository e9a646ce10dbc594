#pragma once

#include <Qt3DRender/QGeometryRenderer>

#include "host/mesh/tri_mesh.h"

namespace viewkit_3d {

/// One buffer of positions and one of indices; the shaders work out the normals. Several entities may share it.
Qt3DRender::QGeometryRenderer* createMeshGeometry(const hostmesh::TriMesh& mesh, Qt3DCore::QNode* parent);

/// A line between each two of `ends`.
Qt3DRender::QGeometryRenderer* createLineGeometry(const std::vector<QVector3D>& ends, Qt3DCore::QNode* parent);

}  // namespace viewkit_3d
