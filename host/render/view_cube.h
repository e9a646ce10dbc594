#pragma once

#include <QQuickPaintedItem>

namespace orbit_kernel {

/// Shows from where the camera looks. A click on a side looks from there, and a drag turns the view.
class ViewCube : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit ViewCube(QQuickItem* parent = nullptr);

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

    int m_hovered = -1;
    QPoint m_last;
    bool m_dragged = false;
};

}  // namespace orbit_kernel
