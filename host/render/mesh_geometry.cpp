#include "host/render/mesh_geometry.h"

#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>

namespace viewkit_3d {
namespace {

using Qt3DRender::QAttribute;
using Qt3DRender::QGeometryRenderer;

template <class Item>
Qt3DRender::QBuffer* bufferOf(const std::vector<Item>& items) {
    auto* buffer = new Qt3DRender::QBuffer;
    buffer->setData(
        QByteArray(reinterpret_cast<const char*>(items.data()), static_cast<int>(items.size() * sizeof(Item))));
    return buffer;
}

QGeometryRenderer* withPositions(const std::vector<QVector3D>& points, Qt3DCore::QNode* parent) {
    auto* renderer = new QGeometryRenderer(parent);
    auto* geometry = new Qt3DRender::QGeometry(renderer);
    geometry->addAttribute(new QAttribute(bufferOf(points), QAttribute::defaultPositionAttributeName(),
                                          QAttribute::Float, 3, static_cast<uint>(points.size())));
    renderer->setGeometry(geometry);
    return renderer;
}

}  // namespace

QGeometryRenderer* createMeshGeometry(const hostmesh::TriMesh& mesh, Qt3DCore::QNode* parent) {
    QGeometryRenderer* renderer = withPositions(mesh.vertices, parent);
    auto* indices =
        new QAttribute(bufferOf(mesh.faces), QAttribute::UnsignedInt, 1, static_cast<uint>(3 * mesh.faces.size()));
    indices->setAttributeType(QAttribute::IndexAttribute);
    renderer->geometry()->addAttribute(indices);
    return renderer;
}

QGeometryRenderer* createLineGeometry(const std::vector<QVector3D>& ends, Qt3DCore::QNode* parent) {
    QGeometryRenderer* renderer = withPositions(ends, parent);
    renderer->setPrimitiveType(QGeometryRenderer::Lines);
    return renderer;
}

}  // namespace viewkit_3d
