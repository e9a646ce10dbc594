#include "host/scene/layer_range.h"

#include <cmath>

#include "foundation/numeric_cast.h"
#include "host/scene/space_manager.h"

namespace orbit_kernel {
namespace {

constexpr float kFarAway = 1e9f;       // mm
constexpr double kLayerSlack = 0.001;  // of a layer; rounding must not drop one

}  // namespace

int sceneLayerCount() {
    const double top = std::max(0.0f, boundsOf(modelns()).max.z());
    // A layer is cut at half its height.
    return truncateTo(std::round(top / SpaceManager::instance().printSetup().layerHeight + kLayerSlack));
}

LayerRange::LayerRange() {
    connect(&SpaceManager::instance(), &SpaceManager::sceneChanged, this, &LayerRange::followScene);
    followScene();
}

void LayerRange::followScene() {
    const qreal layerHeight = SpaceManager::instance().printSetup().layerHeight;
    const qreal layers = sceneLayerCount() * layerHeight;
    if (layers == m_layers && layerHeight == m_layerHeight) return;
    m_layerHeight = layerHeight;
    m_layers = m_top = layers;
    m_bottom = 0;
    emit layersChanged();
    emit rangeChanged();
}

void LayerRange::setTopCurrentLayer(qreal height) {
    m_top = height;
    emit rangeChanged();
}

void LayerRange::setBottomCurrentLayer(qreal height) {
    m_bottom = height;
    emit rangeChanged();
}

float LayerRange::bottom() const { return m_bottom < m_layerHeight / 2 ? -kFarAway : static_cast<float>(m_bottom); }

float LayerRange::top() const { return m_top > m_layers - m_layerHeight / 2 ? kFarAway : static_cast<float>(m_top); }

}  // namespace orbit_kernel
