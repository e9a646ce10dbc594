#include "host/view/camera_controller.h"

#include <QtMath>
#include <utility>

#include "host/scene/space_manager.h"

namespace orbit_kernel {
namespace {

constexpr float kFieldOfView = 28;  // degrees, vertical
constexpr float kDegreesPerPixel = 0.35f;
constexpr float kHomeYaw = 25;
constexpr float kHomePitch = 27;
constexpr float kHomeDistance = 1.9f;  // platform diagonals
constexpr float kHomeHeight = 0.1f;    // platform diagonals
constexpr float kNearest = 3;          // mm
constexpr float kFarthest = 5000;      // mm
constexpr float kSceneDepth = 2000;    // mm that are drawn behind the target
constexpr QPointF kOffScreen{-1e6, -1e6};

}  // namespace

CameraController::CameraController() {
    connect(&SpaceManager::instance(), &SpaceManager::printSetupChanged, this, [this] {
        if (SpaceManager::instance().printSetup().platformSize != m_platformSize) showHome();
    });
    showHome();
}

void CameraController::setViewport(const QSizeF& size) {
    if (size.isEmpty()) return;
    m_viewport = size;
    emit changed();
}

void CameraController::showHome() {
    m_platformSize = SpaceManager::instance().printSetup().platformSize;
    const float diagonal = std::hypot(m_platformSize.x(), m_platformSize.y());
    m_target = {0, 0, kHomeHeight * diagonal};
    m_distance = kHomeDistance * diagonal;
    m_yaw = kHomeYaw;
    m_pitch = kHomePitch;
    emit changed();
}

void CameraController::lookFrom(Side side) {
    constexpr std::pair<float, float> kYawAndPitch[] = {{0, 90}, {0, -90}, {-90, 0}, {90, 0}, {0, 0}, {180, 0}};
    std::tie(m_yaw, m_pitch) = kYawAndPitch[static_cast<int>(side)];
    emit changed();
}

void CameraController::orbit(const QPointF& pixels) {
    m_yaw = std::remainder(m_yaw - static_cast<float>(pixels.x()) * kDegreesPerPixel, 360.0f);
    m_pitch = std::clamp(m_pitch + static_cast<float>(pixels.y()) * kDegreesPerPixel, -90.0f, 90.0f);
    emit changed();
}

void CameraController::pan(const QPointF& pixels) {
    m_target -= offsetOf(pixels) - offsetOf({});
    emit changed();
}

void CameraController::zoom(float factor, const QPointF& point) {
    const QVector3D fixed = m_target + offsetOf(point);
    m_distance = std::clamp(m_distance / factor, kNearest, kFarthest);
    m_target = fixed - offsetOf(point);
    emit changed();
}

void CameraController::viewSwitch() {
    m_perspective = !m_perspective;
    emit changed();
}

QVector3D CameraController::back() const {
    const float yaw = qDegreesToRadians(m_yaw);
    const float pitch = qDegreesToRadians(m_pitch);
    return {std::sin(yaw) * std::cos(pitch), -std::cos(yaw) * std::cos(pitch), std::sin(pitch)};
}

QVector3D CameraController::right() const {
    return {std::cos(qDegreesToRadians(m_yaw)), std::sin(qDegreesToRadians(m_yaw)), 0};
}

QVector3D CameraController::up() const { return QVector3D::crossProduct(back(), right()); }

// Without perspective the distance only sets the magnification, and the eye stays clear of the models.
QVector3D CameraController::eye() const { return m_target + back() * (m_perspective ? m_distance : kSceneDepth / 2); }

float CameraController::mmPerPixel() const {
    return 2 * m_distance * std::tan(qDegreesToRadians(kFieldOfView / 2)) / static_cast<float>(m_viewport.height());
}

QVector3D CameraController::offsetOf(const QPointF& point) const {
    return (right() * (point.x() - m_viewport.width() / 2) - up() * (point.y() - m_viewport.height() / 2)) *
           mmPerPixel();
}

QMatrix4x4 CameraController::projectionMatrix() const {
    QMatrix4x4 matrix;
    const QSizeF half = m_viewport * mmPerPixel() / 2;
    if (m_perspective) {
        matrix.perspective(kFieldOfView, half.width() / half.height(), m_distance / 20, m_distance + kSceneDepth);
    } else {
        matrix.ortho(-half.width(), half.width(), -half.height(), half.height(), 0, kSceneDepth);
    }
    return matrix;
}

viewkit_3d::Ray CameraController::rayThrough(const QPointF& point) const {
    if (!m_perspective) return {eye() + offsetOf(point), -back()};
    return {eye(), (offsetOf(point) - back() * m_distance).normalized()};
}

QPointF CameraController::project(const QVector3D& point) const {
    const QVector3D offset = point - m_target;
    const float depth = m_perspective ? m_distance - QVector3D::dotProduct(offset, back()) : m_distance;
    if (depth <= 0) return kOffScreen;
    const QPointF inPlane(QVector3D::dotProduct(offset, right()), -QVector3D::dotProduct(offset, up()));
    return QRectF({}, m_viewport).center() + inPlane * (m_distance / depth / mmPerPixel());
}

}  // namespace orbit_kernel
