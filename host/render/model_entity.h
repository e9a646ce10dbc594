#pragma once

#include <Qt3DCore/QEntity>

#include "host/render/scene_material.h"

namespace Qt3DRender {
class QGeometryRenderer;
}

namespace orbit_kernel {

class ModelN;
class SupportsEntity;

/// For a material with the "model" shader: solid, in the scene's coordinates, uncut and unmarked.
void setPlainLook(viewkit_3d::SceneMaterial& material);
/// Tells such a material the build volume and what the layer slider shows.
void setSceneLimits(viewkit_3d::SceneMaterial& material);

/// Draws one model. The entity itself has no transform, so children added by others are in the scene's coordinates.
class ModelEntity : public Qt3DCore::QEntity {
public:
    explicit ModelEntity(Qt3DCore::QNode* parent);

    /// Takes place, colour and display mode from `model`, whose mesh `geometry` holds.
    void show(const ModelN& model, Qt3DRender::QGeometryRenderer* geometry);

private:
    void showSupports(const ModelN& model);

    Qt3DCore::QEntity* m_body;
    viewkit_3d::SceneMaterial* m_material;
    Qt3DRender::QRenderPass* m_faces;
    Qt3DRender::QRenderPass* m_glass;
    Qt3DRender::QRenderPass* m_lines;
    Qt3DRender::QGeometryRenderer* m_geometry = nullptr;
    SupportsEntity* m_supports = nullptr;  ///< made with the first editable support
};

}  // namespace orbit_kernel
