#include "host/render/view_cube.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <utility>

#include "host/kernel/theme.h"
#include "host/settings/translator.h"
#include "host/view/camera_controller.h"
#include "host/view/scene_input.h"

namespace orbit_kernel {
namespace {

struct CubeSide {
    const char* label = nullptr;
    QVector3D right;
    QVector3D up;
};

// In the order of CameraController::Side.
constexpr CubeSide kSides[] = {
    {QT_TRANSLATE_NOOP("ViewCube", "Top"), {1, 0, 0}, {0, 1, 0}},
    {QT_TRANSLATE_NOOP("ViewCube", "Bottom"), {1, 0, 0}, {0, -1, 0}},
    {QT_TRANSLATE_NOOP("ViewCube", "Left"), {0, -1, 0}, {0, 0, 1}},
    {QT_TRANSLATE_NOOP("ViewCube", "Right"), {0, 1, 0}, {0, 0, 1}},
    {QT_TRANSLATE_NOOP("ViewCube", "Front"), {1, 0, 0}, {0, 0, 1}},
    {QT_TRANSLATE_NOOP("ViewCube", "Back"), {-1, 0, 0}, {0, 0, 1}},
};

constexpr QRectF kSquare(-50, -50, 100, 100);  // a side in its own coordinates
constexpr qreal kEdgeShare = 0.56;             // of the item's width; the diagonal still fits
constexpr int kLabelSize = 22;

/// How squarely the side faces the camera: 1 head-on, 0 or less when it is hidden.
float facing(const CubeSide& side) {
    return QVector3D::dotProduct(QVector3D::crossProduct(side.right, side.up), CameraController::instance().back()) -
           0.01f;
}

QTransform sideToItem(const CubeSide& side, const QRectF& item) {
    const CameraController& camera = CameraController::instance();
    const auto onScreen = [&](const QVector3D& direction) {
        const QPointF unit(QVector3D::dotProduct(direction, camera.right()),
                           -QVector3D::dotProduct(direction, camera.up()));
        return unit * item.width() * kEdgeShare / kSquare.width();
    };
    const QPointF across = onScreen(side.right);
    const QPointF down = onScreen(-side.up);
    const QPointF centre = item.center() + onScreen(QVector3D::crossProduct(side.right, side.up)) * kSquare.right();
    return {across.x(), across.y(), down.x(), down.y(), centre.x(), centre.y()};
}

QPainterPath labelOf(const CubeSide& side) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(kLabelSize);
    font.setWeight(QFont::Medium);
    QPainterPath text;
    text.addText(0, 0, font, QCoreApplication::translate("ViewCube", side.label));
    const qreal squeeze = std::min<qreal>(1, 0.85 * kSquare.width() / text.boundingRect().width());
    return QTransform::fromScale(squeeze, squeeze)
        .map(text.translated(-text.boundingRect().center().x(), kLabelSize / 3.0));
}

}  // namespace

ViewCube::ViewCube(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(&CameraController::instance(), &CameraController::changed, this, [this] { update(); });
    connect(&Translator::instance(), &Translator::languageChanged, this, &ViewCube::translateLabels);
    translateLabels();
}

void ViewCube::translateLabels() {
    // Fonts and their caches belong to this thread; paint, which may run on a render thread, only fills these paths.
    for (std::size_t i = 0; i < m_labels.size(); ++i) m_labels[i] = labelOf(kSides[i]);
    update();
}

void ViewCube::paint(QPainter* painter) {
    namespace colors = zvkernel::colors;
    for (const CubeSide& side : kSides) {
        if (facing(side) <= 0) continue;
        const bool hovered = &side - kSides == m_hovered;
        const QColor fill =
            hovered ? QColor(colors::kAccent) : QColor(colors::kControl).lighter(100 + qRound(45 * facing(side)));
        const QTransform transform = sideToItem(side, boundingRect());
        painter->setPen(QPen(QColor(colors::kFaintText), 1));
        painter->setBrush(fill);
        painter->drawPolygon(transform.map(QPolygonF(kSquare)));
        painter->fillPath(transform.map(m_labels[std::size_t(&side - kSides)]), QColor(colors::kText));
    }
}

int ViewCube::sideAt(const QPointF& point) const {
    const auto found = std::ranges::find_if(kSides, [&](const CubeSide& side) {
        return facing(side) > 0 && kSquare.contains(sideToItem(side, boundingRect()).inverted().map(point));
    });
    return found == std::end(kSides) ? -1 : static_cast<int>(found - kSides);
}

void ViewCube::setHovered(int side) {
    if (std::exchange(m_hovered, side) != side) update();
}

void ViewCube::hoverMoveEvent(QHoverEvent* event) { setHovered(sideAt(event->posF())); }

void ViewCube::hoverLeaveEvent(QHoverEvent*) { setHovered(-1); }

void ViewCube::mousePressEvent(QMouseEvent* event) {
    m_last = event->pos();
    m_dragged = false;
}

void ViewCube::mouseMoveEvent(QMouseEvent* event) {
    m_dragged = m_dragged || !isClick(m_last, event->pos());
    if (m_dragged) CameraController::instance().orbit(event->pos() - std::exchange(m_last, event->pos()));
}

void ViewCube::mouseReleaseEvent(QMouseEvent* event) {
    const int side = sideAt(event->localPos());
    if (!m_dragged && side >= 0) CameraController::instance().lookFrom(static_cast<CameraController::Side>(side));
}

}  // namespace orbit_kernel
