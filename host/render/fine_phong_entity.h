#pragma once

#include <QVector4D>
#include <Qt3DCore/QEntity>

#include "host/mesh/tri_mesh.h"
#include "host/render/scene_material.h"

namespace Qt3DRender {
class QGeometryRenderer;
}

namespace viewkit_3d {

/// Triangles in the scene's coordinates, drawn with a material that others may share.
class MeshEntity : public Qt3DCore::QEntity {
public:
    MeshEntity(Qt3DCore::QNode* parent, SceneMaterial* material);

    void setMesh(const hostmesh::TriMesh& mesh);
    std::size_t faceCount() const { return m_faceCount; }

private:
    Qt3DRender::QGeometryRenderer* m_geometry = nullptr;
    std::size_t m_faceCount = 0;
};

/// A lit mesh with a colour of its own, for marks and previews. The layer slider does not cut it.
class FinePhongEntity : public MeshEntity {
public:
    explicit FinePhongEntity(Qt3DCore::QNode* parent = nullptr) : FinePhongEntity(parent, new SceneMaterial(nullptr)) {}

    /// Three corners for each triangle. The shader works out its own normals.
    void setMultiTriangles(const std::vector<QVector3D>& corners, const std::vector<QVector3D>& normals);
    void setColor(const QVector4D& color);

private:
    FinePhongEntity(Qt3DCore::QNode* parent, SceneMaterial* material);

    SceneMaterial* m_material;
};

}  // namespace viewkit_3d

namespace orbit_kernel {

/// The preview of the support that a click would add.
class SupportIndicatorEntity : public viewkit_3d::FinePhongEntity {
public:
    explicit SupportIndicatorEntity(Qt3DCore::QNode* parent = nullptr);

    /// Null shows nothing.
    void setGeometry(const TriMeshPtr& triangles);
};

}  // namespace orbit_kernel
