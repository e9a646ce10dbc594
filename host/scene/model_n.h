#pragma once

#include <QList>
#include <QPointer>
#include <atomic>

#include "host/scene/model_data.h"
#include "host/scene/pickable.h"
#include "host/scene/placement.h"

namespace Qt3DCore {
class QEntity;
}

namespace slaWrapper {
struct SLA_Support_Params;
}

namespace orbit_kernel {

class SupportData;

/// What the support mode adds to the look of a model.
struct SupportLook {
    bool showsOverhangs = false;
    float overhangCos = 1;  ///< a face overhangs when the cosine between its normal and straight down is above this
    std::optional<QVector3D> waterPoint;  ///< a level line runs round the model through it
    bool showsPad = true;
};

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
    explicit ModelN(QObject* parent = nullptr);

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
    /// It may be read on any thread.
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

    // Editable supports, in the scene's coordinates: model_n_supports.cpp

    SupportData* supportData() const { return m_supportData; }
    /// True for a support model too, which `clearSupports` leaves as it is.
    bool hasSupport() const;
    void clearSupports();
    /// Prepares automatic generation and adds no support; a support model needs nothing prepared. Safe on any
    /// thread; `tracer` may be null.
    void buildSupports(hostcore::Tracer* tracer);
    /// Adds a support and answers null; a `preview` adds none and answers its triangles, and one `fromBelow` lacks
    /// the pedestal, which would hide the spot. A support model takes no supports.
    TriMeshPtr createSupportFromPoint(const QVector3D& position, const QVector3D& normal,
                                      const slaWrapper::SLA_Support_Params& params, bool preview, bool fromBelow);
    /// Appends the points and normals exactly as they were given.
    void getSupportPoint(std::vector<QVector3D>& points, std::vector<QVector3D>& normals) const;
    void regeneratePad();
    void setUsePad(bool use);
    void setGenerateSupportsFilterFaceids(const std::vector<int>& faces);
    /// The corners of `faces`, three for each, raised by `offset` along their normals. False when none is a face.
    bool traitManyTriangles(const std::vector<int>& faces, std::vector<QVector3D>& corners,
                            std::vector<QVector3D>& normals, float offset) const;

    const SupportLook& supportLook() const { return m_supportLook; }
    void enterSupportStatus();
    void leaveSupportStatus();
    void setSupportCos(float cosine);
    void setWaterPoint(const QVector3D& point);
    void unSetWaterPoint();
    /// False takes the pad out of the view, so that the model can be seen from below.
    void modelSupportView(bool shown);
    /// Hides a visible model until `restoreSupportVisible`.
    void hideBySupport();
    void restoreSupportVisible();

    /// Layout keeps no rotation apart from the placement, so new supports leave nothing to reset.
    void resetNestRotation() {}
    bool isFromProject() const { return m_fromProject; }
    void setFromProject(bool fromProject) { m_fromProject = fromProject; }

signals:
    /// Data, placement or lift.
    void geometryChanged();
    /// Visibility or transparency.
    void lookChanged();

private:
    zvkernel::ModelNDataPtr m_data;
    Placement m_placement;
    std::atomic<float> m_lift = 0;
    bool m_visible = true;
    bool m_transparent = false;
    mutable std::optional<hostmesh::Box> m_turnedBox;
    QPointer<QObject> m_entity;

    SupportData* m_supportData;
    SupportLook m_supportLook;
    bool m_hiddenBySupport = false;
    bool m_fromProject = false;
};

using ModelNPtr = std::shared_ptr<ModelN>;

hostmesh::Box boundsOf(const QList<ModelN*>& models);
std::vector<PlacedMesh> placedMeshes(const QList<ModelN*>& models);

/// Handles that keep the models alive while a job or a question is pending.
std::vector<ModelNPtr> keepAlive(const QList<ModelN*>& models);

}  // namespace orbit_kernel
