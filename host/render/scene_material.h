#pragma once

#include <QHash>
#include <Qt3DRender/QMaterial>

namespace Qt3DRender {
class QFrameGraphNode;
class QRenderPass;
class QTechnique;
}  // namespace Qt3DRender

namespace viewkit_3d {

/// A frame is drawn in these stages. All but the first blend, and leave the depth buffer alone.
enum class Stage { Solid, Platform, Glass };

/// Adds the branches that draw the stages, in order, below `parent`.
void addStageBranches(Qt3DRender::QFrameGraphNode* parent);

/// A material made of passes that use the shaders in host/render/shaders.
class SceneMaterial : public Qt3DRender::QMaterial {
public:
    explicit SceneMaterial(Qt3DCore::QNode* parent);

    /// `shader` names a fragment shader. Both sides of a face are drawn.
    Qt3DRender::QRenderPass* addPass(Stage stage, const QString& shader);

    /// Sets a uniform of all passes.
    void set(const QString& uniform, const QVariant& value);

private:
    Qt3DRender::QTechnique* m_technique;
    QHash<QString, Qt3DRender::QParameter*> m_uniforms;
};

}  // namespace viewkit_3d
