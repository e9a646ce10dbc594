#include "host/render/model_entity.h"

#include <QColor>
#include <Qt3DRender/QGeometryRenderer>
#include <Qt3DRender/QPolygonOffset>
#include <Qt3DRender/QRasterMode>
#include <Qt3DRender/QRenderPass>

#include "host/render/supports_entity.h"
#include "host/scene/layer_range.h"
#include "host/scene/space_manager.h"
#include "host/supports/editable/support_data.h"
#include "host/supports/editable/support_stage.h"
#include "host/view/visual_scene.h"

namespace orbit_kernel {
namespace {

using viewkit_3d::Stage;

constexpr QRgb kPlain = 0xb9c0cc;
constexpr QRgb kSelected = 0x5ea2ff;
constexpr QRgb kOutside = 0xd9a09c;
constexpr QRgb kOutsideSelected = 0xf0867e;
constexpr float kGlassOpacity = 0.28f;
constexpr float kFarAway = 1e9f;   // mm
constexpr float kNoOverhangs = 2;  // above any cosine

QColor colorOf(const ModelN& model) {
    if (SpaceManager::instance().isInside(model)) return model.selected() ? kSelected : kPlain;
    return model.selected() ? kOutsideSelected : kOutside;
}

}  // namespace

void setPlainLook(viewkit_3d::SceneMaterial& material) {
    material.set("placement", QMatrix4x4());
    material.set("mirrored", false);
    material.set("opacity", 1.0f);
    material.set("roomMin", -kFarAway * QVector3D(1, 1, 1));
    material.set("roomMax", kFarAway * QVector3D(1, 1, 1));
    material.set("shownBottom", -kFarAway);
    material.set("shownTop", kFarAway);
    material.set("overhangCos", kNoOverhangs);
    material.set("waterLevel", -kFarAway);
}

void setSceneLimits(viewkit_3d::SceneMaterial& material) {
    const hostmesh::Box room = SpaceManager::instance().platformBox();
    material.set("roomMin", room.min);
    material.set("roomMax", room.max);
    material.set("shownBottom", LayerRange::instance().bottom());
    material.set("shownTop", LayerRange::instance().top());
}

ModelEntity::ModelEntity(Qt3DCore::QNode* parent)
    : QEntity(parent),
      m_body(new QEntity(this)),
      m_material(new viewkit_3d::SceneMaterial(m_body)),
      m_faces(m_material->addPass(Stage::Solid, "model")),
      m_glass(m_material->addPass(Stage::Glass, "model")),
      m_lines(m_material->addPass(Stage::Solid, "model_lines")) {
    // Faces step back a little, so that the lines on them are not hidden.
    auto* offset = new Qt3DRender::QPolygonOffset;
    offset->setScaleFactor(1);
    offset->setDepthSteps(1);
    m_faces->addRenderState(offset);

    auto* outlines = new Qt3DRender::QRasterMode;
    outlines->setRasterMode(Qt3DRender::QRasterMode::Lines);
    m_lines->addRenderState(outlines);
    m_body->addComponent(m_material);
}

void ModelEntity::show(const ModelN& model, Qt3DRender::QGeometryRenderer* geometry) {
    if (geometry != m_geometry) {
        if (m_geometry) m_body->removeComponent(m_geometry);
        m_body->addComponent(m_geometry = geometry);
    }
    setEnabled(model.isVisible());

    const DisplayMode mode = VisualScene::instance().displayMode();
    m_faces->setEnabled(mode != DisplayMode::Lines && !model.isTransparent());
    m_glass->setEnabled(mode != DisplayMode::Lines && model.isTransparent());
    m_lines->setEnabled(mode != DisplayMode::Faces);

    const QMatrix4x4 matrix = model.globalMatrix();
    m_material->set("placement", matrix);
    m_material->set("mirrored", matrix.determinant() < 0);
    m_material->set("color", colorOf(model));
    m_material->set("opacity", model.isTransparent() ? kGlassOpacity : 1.0f);
    m_material->set("lineShade", mode == DisplayMode::Lines ? 0.9f : 0.3f);
    setSceneLimits(*m_material);
    showSupports(model);
}

void ModelEntity::showSupports(const ModelN& model) {
    const SupportLook& look = model.supportLook();
    m_material->set("overhangCos", look.showsOverhangs ? look.overhangCos : kNoOverhangs);
    m_material->set("waterLevel", look.waterPoint ? look.waterPoint->z() : -kFarAway);

    if (!m_supports && model.supportData()->entities().empty()) return;
    if (!m_supports) m_supports = new SupportsEntity(this);
    m_supports->setEnabled(SupportStage::instance().isOn());
    m_supports->show(model);
}

}  // namespace orbit_kernel
