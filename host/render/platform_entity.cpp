#include "host/render/platform_entity.h"

#include <QColor>
#include <QMatrix4x4>

#include "host/render/mesh_geometry.h"

namespace orbit_kernel {
namespace {

constexpr float kPlateDepth = 0.05f;  // mm below z = 0, clear of the models' undersides
constexpr hostmesh::Box kUnitVolume{{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 1}};

hostmesh::TriMesh unitPlate() {
    return {{kUnitVolume.corner(0), kUnitVolume.corner(1), kUnitVolume.corner(2), kUnitVolume.corner(3)},
            {{0, 1, 3}, {0, 3, 2}}};
}

std::vector<QVector3D> unitEdges() {
    std::vector<QVector3D> ends;
    for (int corner = 0; corner < 8; ++corner) {
        for (const int axisBit : {1, 2, 4}) {
            if (!(corner & axisBit))
                ends.insert(ends.end(), {kUnitVolume.corner(corner), kUnitVolume.corner(corner | axisBit)});
        }
    }
    return ends;
}

}  // namespace

PlatformEntity::PlatformEntity(Qt3DCore::QNode* parent)
    : QEntity(parent),
      m_plate(addPart(viewkit_3d::createMeshGeometry(unitPlate(), this), "platform")),
      m_edges(addPart(viewkit_3d::createLineGeometry(unitEdges(), this), "plain")) {
    m_edges->set("color", QColor(150, 165, 195, 45));
}

viewkit_3d::SceneMaterial* PlatformEntity::addPart(Qt3DCore::QComponent* geometry, const QString& shader) {
    auto* part = new QEntity(this);
    auto* material = new viewkit_3d::SceneMaterial(part);
    material->addPass(viewkit_3d::Stage::Platform, shader);
    part->addComponent(geometry);
    part->addComponent(material);
    return material;
}

void PlatformEntity::show(const QVector3D& size, bool fromBelow) {
    QMatrix4x4 placement;
    placement.translate(0, 0, -kPlateDepth);
    placement.scale(size);
    m_edges->set("placement", placement);
    m_plate->set("placement", placement);
    m_plate->set("roomMax", size / 2);
    m_plate->set("opacity", fromBelow ? 0.18f : 0.9f);
}

}  // namespace orbit_kernel
