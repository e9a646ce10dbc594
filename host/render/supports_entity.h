#pragma once

#include <QPointer>
#include <map>

#include "host/render/fine_phong_entity.h"

namespace orbit_kernel {

class ModelN;
class SlaSupportChunkEntity;

/// Draws the editable supports of one model, and their pad.
class SupportsEntity : public Qt3DCore::QEntity {
public:
    explicit SupportsEntity(Qt3DCore::QNode* parent);

    /// Makes triangles only for the runs of elements that have changed.
    void show(const ModelN& model);

private:
    struct Run {
        QPointer<const QObject> source;
        std::uint64_t revision = 0;
        viewkit_3d::MeshEntity* normal = nullptr;
        viewkit_3d::MeshEntity* highlighted = nullptr;
    };

    viewkit_3d::SceneMaterial* addMaterial(const QColor& color);
    void showRun(const SlaSupportChunkEntity& source);

    viewkit_3d::SceneMaterial* m_normal;
    viewkit_3d::SceneMaterial* m_highlighted;
    viewkit_3d::SceneMaterial* m_padMaterial;
    viewkit_3d::MeshEntity* m_pad;
    std::shared_ptr<const hostmesh::TriMesh> m_shownPad;
    std::map<const SlaSupportChunkEntity*, Run> m_runs;
};

}  // namespace orbit_kernel
