#pragma once

#include <QMouseEvent>
#include <cmath>
#include <vector>

#include "host/scene/model_n.h"
#include "host/view/camera_controller.h"
#include "host/view/scene_input.h"
#include "plugins/support/edit_mode/dlp_support_op.h"
#include "tests/host/host_fixture.h"

namespace kit {

/// Lifted models seen from below, driven through the scene's own input.
class SupportView : public HostTest {
public:
    ~SupportView() override { orbit_kernel::setOperationMode(nullptr); }
    SupportView(const SupportView&) = delete;
    SupportView& operator=(const SupportView&) = delete;

protected:
    static constexpr float kLift = 5;  // mm above the platform, so that the bottom faces need supports

    SupportView() {
        orbit_kernel::CameraController::instance().setViewport({1200, 900});
        orbit_kernel::CameraController::instance().lookFrom(orbit_kernel::CameraController::Side::Bottom);
    }

    /// How far a click can land from a point of the bottom faces, through rounding to a pixel.
    static float pixelReach() {
        const orbit_kernel::CameraController& camera = orbit_kernel::CameraController::instance();
        const QPointF step = camera.project({1, 0, kLift}) - camera.project({0, 0, kLift});
        return std::sqrt(2.f) / std::hypot(step.x(), step.y());
    }
    static QPoint onScreen(const QVector3D& point) {
        return orbit_kernel::CameraController::instance().project(point).toPoint();
    }
    /// A point on the bottom face of `model`, at fractions of its box.
    static QVector3D underside(const orbit_kernel::ModelN& model, float fx, float fy) {
        const hostmesh::Box box = model.globalSpaceBox();
        return {box.min.x() + fx * box.size().x(), box.min.y() + fy * box.size().y(), box.min.z()};
    }

    static void mouse(QEvent::Type type, const QPoint& at) {
        QMouseEvent event(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        orbit_kernel::SceneInput& input = orbit_kernel::SceneInput::instance();
        if (type == QEvent::MouseButtonPress) input.mousePress(&event);
        if (type == QEvent::MouseMove) input.mouseMove(&event);
        if (type == QEvent::MouseButtonRelease) input.mouseRelease(&event);
    }
    static void click(const QPoint& at) {
        mouse(QEvent::MouseButtonPress, at);
        mouse(QEvent::MouseButtonRelease, at);
    }
    static void drag(const QPoint& from, const QPoint& to) {
        mouse(QEvent::MouseButtonPress, from);
        mouse(QEvent::MouseMove, (from + to) / 2);
        mouse(QEvent::MouseMove, to);
        mouse(QEvent::MouseButtonRelease, to);
    }

    static std::vector<QVector3D> points(const orbit_kernel::ModelN& model) {
        std::vector<QVector3D> points, normals;
        model.getSupportPoint(points, normals);
        return points;
    }
    /// Adds supports by clicks under the given fractions of the box.
    static void addUnder(orbit_kernel::DLPSupportOp& op, orbit_kernel::ModelN& model,
                         std::initializer_list<std::pair<float, float>> spots) {
        op.setDLPOperationMode(supportbay::DLPOperationMode::Add);
        for (const auto& [fx, fy] : spots) click(onScreen(underside(model, fx, fy)));
    }
};

}  // namespace kit
