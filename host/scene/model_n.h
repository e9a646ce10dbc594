#pragma once

#include <QList>
#include <QPointer>

#include "host/scene/model_data.h"
#include "host/scene/pickable.h"
#include "host/scene/placement.h"

namespace Qt3DCore {
class QEntity;
}

namespace orbit_kernel {

/// A model as it stands at one moment: a cheap value that a job can take to its thread.
struct PlacedMesh {
    QString name;
    std::shared_ptr<const hostmesh::TriMesh> mesh;
    QMatrix4x4 matrix;  ///< from the mesh to the scene, lift included

    /// A copy in the scene's coordinates.
    hostmesh::TriMesh baked() const;
};

/// A model of the scene; its name is its `objectName`. The scene and the undo steps own it together. Setters record
/// no undo step: call them inside `SpaceManager::edit`. For the main thread only.
class ModelN : public viewkit_3d::Pickable, public std::enable_shared_from_this<ModelN> {
    Q_OBJECT

public:
    explicit ModelN(QObject* parent = nullptr) : Pickable(parent) {}

    /// A model named after `data` that stands where the data's input stood.
    static std::shared_ptr<ModelN> create(zvkernel::ModelNDataPtr data);

    const zvkernel::ModelNDataPtr& modelNData() const { return m_data; }
    void setModelNData(zvkernel::ModelNDataPtr data);

    /// Takes data that was made from a mesh in the scene's coordinates, as the result of work on `placedMesh()`.
    void setBakedData(zvkernel::ModelNDataPtr data);

    const Placement& placement() const { return m_placement; }
    void setPlacement(const Placement& placement);
    QVector3D localPosition() const { return m_placement.position; }
    void setLocalPosition(const QVector3D& position);
    void translate(const QVector3D& offset) { setLocalPosition(localPosition() + offset); }

    /// Sets rotation and scale, and moves the model so that its box keeps its x/y centre and its bottom.
    void reshapeInPlace(const Placement& placement);

    /// The height in mm by which the support mode raises the model. It is no part of the placement.
    float getZLift() const { return m_lift; }
    void setLowerZPosition(float lift);

    QMatrix4x4 globalMatrix() const;
    /// Exact, and cached until rotation, scale or data change.
    hostmesh::Box globalSpaceBox() const;
    PlacedMesh placedMesh() const;

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    /// The model's node in the 3D view, in the scene's coordinates. Null while no view shows the model.
    Qt3DCore::QEntity* entity() const;
    void setEntity(Qt3DCore::QEntity* entity);

signals:
    /// Data, placement or lift.
    void geometryChanged();
    /// Visibility or transparency.
    void lookChanged();

private:
    zvkernel::ModelNDataPtr m_data;
    Placement m_placement;
    float m_lift = 0;
    bool m_visible = true;
    bool m_transparent = false;
    mutable std::optional<hostmesh::Box> m_turnedBox;
    QPointer<QObject> m_entity;
};

using ModelNPtr = std::shared_ptr<ModelN>;

hostmesh::Box boundsOf(const QList<ModelN*>& models);
std::vector<PlacedMesh> placedMeshes(const QList<ModelN*>& models);

/// Handles that keep the models alive while a job or a question is pending.
std::vector<ModelNPtr> keepAlive(const QList<ModelN*>& models);

}  // namespace orbit_kernel
