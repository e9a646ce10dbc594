#pragma once

#include <QObject>

#include "host/kernel/service.h"

namespace orbit_kernel {

/// The layers from the platform to the top of the highest model.
int sceneLayerCount();

/// "Command.ZsliderProvider": the heights between which models are shown and can be picked. All values are in mm.
class LayerRange : public QObject, public zvkernel::Service<LayerRange> {
    Q_OBJECT
    /// The top of the scene's last layer. When it changes, everything is shown again.
    Q_PROPERTY(qreal layers MEMBER m_layers NOTIFY layersChanged)
    Q_PROPERTY(qreal layerHeight MEMBER m_layerHeight NOTIFY layersChanged)

public:
    LayerRange();

    Q_INVOKABLE void setTopCurrentLayer(qreal height);
    Q_INVOKABLE void setBottomCurrentLayer(qreal height);

    /// A handle at its end of the slider clips nothing: the limit is then far away.
    float bottom() const;
    float top() const;

signals:
    void layersChanged();
    void rangeChanged();

private:
    void followScene();

    qreal m_layers = 0;
    qreal m_layerHeight = 0;
    qreal m_bottom = 0;
    qreal m_top = 0;
};

}  // namespace orbit_kernel
