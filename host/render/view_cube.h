#pragma once

#include <QPainterPath>
#include <QQuickPaintedItem>
#include <array>

namespace orbit_kernel {

/// Shows from where the camera looks. A click on a side looks from there, and a drag turns the view.
class ViewCube : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit ViewCube(QQuickItem* parent = nullptr);

    /// May run on a render thread of the scene graph's own, with the window's thread blocked: it touches no font.
    void paint(QPainter* painter) override;

protected:
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// The number of the side at `point`, or -1.
    int sideAt(const QPointF& point) const;
    void setHovered(int side);
    /// Lays out the side names, on the window's thread, where fonts belong.
    void translateLabels();

    std::array<QPainterPath, 6> m_labels;  ///< in the order of the sides, centred on the origin
    int m_hovered = -1;
    QPoint m_last;
    bool m_dragged = false;
};

}  // namespace orbit_kernel
