#include "host/render/supports_entity.h"

#include <QColor>

#include "host/render/model_entity.h"
#include "host/scene/model_n.h"
#include "host/supports/editable/support_data.h"

namespace orbit_kernel {
namespace {

using viewkit_3d::MeshEntity;

constexpr QRgb kSupport = 0xdfe3ea;
constexpr QRgb kHighlighted = 0xffc53d;
constexpr QRgb kPad = 0x8d96a5;

}  // namespace

SupportsEntity::SupportsEntity(Qt3DCore::QNode* parent)
    : QEntity(parent),
      m_normal(addMaterial(kSupport)),
      m_highlighted(addMaterial(kHighlighted)),
      m_padMaterial(addMaterial(kPad)),
      m_pad(new MeshEntity(this, m_padMaterial)) {}

viewkit_3d::SceneMaterial* SupportsEntity::addMaterial(const QColor& color) {
    auto* material = new viewkit_3d::SceneMaterial(this);
    material->addPass(viewkit_3d::Stage::Solid, "model");
    material->set("color", color);
    setPlainLook(*material);
    return material;
}

void SupportsEntity::show(const ModelN& model) {
    for (viewkit_3d::SceneMaterial* material : {m_normal, m_highlighted, m_padMaterial}) setSceneLimits(*material);

    std::erase_if(m_runs, [](const auto& entry) {
        const Run& run = entry.second;
        if (run.source) return false;
        delete run.normal;
        delete run.highlighted;
        return true;
    });
    SupportData& data = *model.supportData();
    for (const SlaSupportChunkEntity* source : data.entities()) showRun(*source);

    if (std::exchange(m_shownPad, data.pad()) != data.pad()) {
        m_pad->setMesh(m_shownPad ? *m_shownPad : hostmesh::TriMesh{});
    }
    m_pad->setEnabled(model.supportLook().showsPad);
}

void SupportsEntity::showRun(const SlaSupportChunkEntity& source) {
    Run& run = m_runs[&source];
    if (!run.source) run = {&source, 0, new MeshEntity(this, m_normal), new MeshEntity(this, m_highlighted)};
    if (std::exchange(run.revision, source.revision()) == source.revision()) return;

    hostmesh::TriMesh normal;
    hostmesh::TriMesh highlighted;
    for (const auto& [shape, state] : source.chunks()) {
        if (shape) shape->appendTo(state == kChunkHighlighted ? highlighted : normal);
    }
    run.normal->setMesh(normal);
    run.highlighted->setMesh(highlighted);
}

}  // namespace orbit_kernel
