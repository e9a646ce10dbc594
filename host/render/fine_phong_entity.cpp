#include "host/render/fine_phong_entity.h"

#include "host/render/mesh_geometry.h"
#include "host/render/model_entity.h"

namespace viewkit_3d {

MeshEntity::MeshEntity(Qt3DCore::QNode* parent, SceneMaterial* material) : QEntity(parent) { addComponent(material); }

void MeshEntity::setMesh(const hostmesh::TriMesh& mesh) {
    m_faceCount = mesh.faces.size();
    // Taking the last geometry away does not ask for a new frame, so the old triangles would stay on the screen.
    if (m_faceCount == 0) {
        if (m_geometry) m_geometry->setEnabled(false);
        return;
    }
    delete m_geometry;
    m_geometry = createMeshGeometry(mesh, this);
    addComponent(m_geometry);
}

FinePhongEntity::FinePhongEntity(Qt3DCore::QNode* parent, SceneMaterial* material)
    : MeshEntity(parent, material), m_material(material) {
    m_material->addPass(Stage::Solid, "model");
    orbit_kernel::setPlainLook(*m_material);
}

void FinePhongEntity::setMultiTriangles(const std::vector<QVector3D>& corners, const std::vector<QVector3D>&) {
    hostmesh::TriMesh mesh;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
        mesh.addTriangle(corners[i], corners[i + 1], corners[i + 2]);
    setMesh(mesh);
}

void FinePhongEntity::setColor(const QVector4D& color) { m_material->set("color", color); }

}  // namespace viewkit_3d

namespace orbit_kernel {

SupportIndicatorEntity::SupportIndicatorEntity(Qt3DCore::QNode* parent) : FinePhongEntity(parent) {
    constexpr QVector4D kPreviewGreen{0.3f, 0.9f, 0.5f, 1};
    setColor(kPreviewGreen);
}

void SupportIndicatorEntity::setGeometry(const TriMeshPtr& triangles) {
    setMesh(triangles ? *triangles : hostmesh::TriMesh{});
}

}  // namespace orbit_kernel
