#pragma once

#include "host/mesh/tri_mesh.h"

// Closed solids around the z axis, standing on z = 0. Sizes are in mm.
namespace hostmesh {

TriMesh makeCuboid(const QVector3D& size);
TriMesh makeSphere(float radius);
TriMesh makeCylinder(float radius, float height);
TriMesh makeCone(float radius, float height);
TriMesh makeTube(float outerRadius, float innerRadius, float height);
TriMesh makeTorus(float ringRadius, float tubeRadius);

}  // namespace hostmesh
