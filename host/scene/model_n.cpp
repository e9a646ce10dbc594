#include "host/scene/model_n.h"

#include <Qt3DCore/QEntity>
#include <utility>

#include "host/supports/editable/support_data.h"

namespace orbit_kernel {

using hostmesh::Box;

hostmesh::TriMesh PlacedMesh::baked() const {
    hostmesh::TriMesh copy;
    copy.append(*mesh, matrix);
    return copy;
}

ModelN::ModelN(QObject* parent) : Pickable(parent), m_supportData(new SupportData(*this)) {}

ModelNPtr ModelN::create(zvkernel::ModelNDataPtr data) {
    auto model = std::make_shared<ModelN>();
    model->setObjectName(data->name);
    model->setBakedData(std::move(data));
    return model;
}

void ModelN::setModelNData(zvkernel::ModelNDataPtr data) {
    if (data == m_data) return;
    m_data = std::move(data);
    m_turnedBox.reset();
    emit geometryChanged();
}

void ModelN::setBakedData(zvkernel::ModelNDataPtr data) {
    Placement unturned;
    unturned.position = data->offset - QVector3D(0, 0, m_lift);
    setPlacement(unturned);
    setModelNData(std::move(data));
}

void ModelN::setPlacement(const Placement& placement) {
    if (placement == m_placement) return;
    if (placement.angles != m_placement.angles || placement.scale != m_placement.scale) m_turnedBox.reset();
    m_placement = placement;
    emit geometryChanged();
}

void ModelN::setLocalPosition(const QVector3D& position) {
    setPlacement({position, m_placement.angles, m_placement.scale});
}

void ModelN::reshapeInPlace(const Placement& placement) {
    if (placement.angles == m_placement.angles && placement.scale == m_placement.scale) return;
    const auto foot = [](const Box& box) { return QVector3D(box.center().x(), box.center().y(), box.min.z()); };
    const QVector3D anchor = foot(globalSpaceBox()) - QVector3D(0, 0, m_lift);
    m_turnedBox = m_data->mesh->bounds(placement.linearPart());
    m_placement = {anchor - foot(*m_turnedBox), placement.angles, placement.scale};
    emit geometryChanged();
}

void ModelN::setLowerZPosition(float lift) {
    if (m_lift.exchange(lift) != lift) emit geometryChanged();
}

QMatrix4x4 ModelN::globalMatrix() const {
    Placement lifted = m_placement;
    lifted.position += QVector3D(0, 0, m_lift);
    return lifted.matrix();
}

Box ModelN::globalSpaceBox() const {
    if (!m_data) return {};
    if (!m_turnedBox) {
        const QMatrix4x4 linear = m_placement.linearPart();
        m_turnedBox = linear.isIdentity() ? m_data->box : m_data->mesh->bounds(linear);
    }
    return m_turnedBox->translated(m_placement.position + QVector3D(0, 0, m_lift));
}

PlacedMesh ModelN::placedMesh() const { return {objectName(), m_data->mesh, globalMatrix()}; }

void ModelN::setVisible(bool visible) {
    if (std::exchange(m_visible, visible) != visible) emit lookChanged();
}

void ModelN::setTransparent(bool transparent) {
    if (std::exchange(m_transparent, transparent) != transparent) emit lookChanged();
}

Qt3DCore::QEntity* ModelN::entity() const { return qobject_cast<Qt3DCore::QEntity*>(m_entity); }

void ModelN::setEntity(Qt3DCore::QEntity* entity) { m_entity = entity; }

Box boundsOf(const QList<ModelN*>& models) {
    Box box;
    for (const ModelN* model : models) box.add(model->globalSpaceBox());
    return box;
}

std::vector<PlacedMesh> placedMeshes(const QList<ModelN*>& models) {
    std::vector<PlacedMesh> meshes;
    for (const ModelN* model : models) meshes.push_back(model->placedMesh());
    return meshes;
}

std::vector<ModelNPtr> keepAlive(const QList<ModelN*>& models) {
    std::vector<ModelNPtr> handles;
    for (ModelN* model : models) handles.push_back(model->shared_from_this());
    return handles;
}

}  // namespace orbit_kernel
