#include "host/files/standard_models.h"

#include "host/mesh/standard_shapes.h"
#include "host/scene/arrange.h"

namespace orbit_kernel {
namespace {

struct Shape {
    const char* name;
    hostmesh::TriMesh (*make)();
};

constexpr Shape kShapes[] = {
    {QT_TRANSLATE_NOOP("StandardModels", "Cube"),
     [] {
         return hostmesh::makeCuboid({20, 20, 20});
     }},
    {QT_TRANSLATE_NOOP("StandardModels", "Sphere"), [] { return hostmesh::makeSphere(10); }},
    {QT_TRANSLATE_NOOP("StandardModels", "Cylinder"), [] { return hostmesh::makeCylinder(10, 20); }},
    {QT_TRANSLATE_NOOP("StandardModels", "Cone"), [] { return hostmesh::makeCone(10, 20); }},
    {QT_TRANSLATE_NOOP("StandardModels", "Tube"), [] { return hostmesh::makeTube(10, 7, 20); }},
    {QT_TRANSLATE_NOOP("StandardModels", "Torus"), [] { return hostmesh::makeTorus(12, 4); }},
};

}  // namespace

QStringList StandardModels::subStandard() const {
    QStringList names;
    for (const Shape& shape : kShapes) names << shape.name;
    return names;
}

void StandardModels::create(const QString& name) {
    for (const Shape& shape : kShapes) {
        if (name != shape.name) continue;
        auto mesh = std::make_shared<hostmesh::TriMesh>(shape.make());
        addToFreeSpots({ModelN::create(zvkernel::createModelNData({std::move(mesh), {}, name}))});
    }
}

}  // namespace orbit_kernel
