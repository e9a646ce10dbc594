// Hovering in add and delete mode, adding and deleting one support by hand on a plate that carries 2,000, as the
// support mode does it on each event, drawing aside.

#include <QApplication>
#include <QHoverEvent>
#include <QMouseEvent>

#include "bench/report.h"
#include "host/context/vesta_context.h"
#include "host/jobs/job_executor.h"
#include "host/kernel/app_main.h"
#include "host/mesh/standard_shapes.h"
#include "host/scene/arrange.h"
#include "host/scene/model_n.h"
#include "host/supports/configuration_manager.h"
#include "host/view/camera_controller.h"
#include "host/view/scene_input.h"
#include "plugins/support/edit_mode/dlp_support_op.h"
#include "tests/kit/qt/event_loop.h"
#include "tests/kit/qt/fresh_user.h"
#include "tests/kit/qt/log_capture.h"

namespace {

using namespace orbit_kernel;
using supportbay::DLPOperationMode;

constexpr int kSide = 45;      // supports along each side of the plate: about 2,000 in all
constexpr float kPlate = 180;  // mm
constexpr float kLift = 5;     // mm

void mouse(QEvent::Type type, const QPoint& at) {
    QMouseEvent event(type, at, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    if (type == QEvent::MouseButtonPress) SceneInput::instance().mousePress(&event);
    if (type == QEvent::MouseMove) SceneInput::instance().mouseMove(&event);
    if (type == QEvent::MouseButtonRelease) SceneInput::instance().mouseRelease(&event);
}

void click(const QPoint& at) {
    mouse(QEvent::MouseButtonPress, at);
    mouse(QEvent::MouseButtonRelease, at);
}

void hover(const QPoint& at) {
    QHoverEvent event(QEvent::HoverMove, at, at + QPoint(1, 0));
    SceneInput::instance().hover(&event);
}

}  // namespace

int main(int argc, char** argv) {
    const kit::FreshUser user;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto application = zvkernel::createApplication(argc, argv);
    const kit::LogCapture quiet;
    VestaContext context;
    ConfigurationManager::instance().setSettingsPath(user / "Temp.json");

    const auto data = zvkernel::createModelNData(
        {std::make_shared<hostmesh::TriMesh>(hostmesh::makeCuboid({kPlate, kPlate, 4})), {}, "plate.stl"});
    addToFreeSpots({ModelN::create(data)});
    ModelN* plate = modelns().last();
    CameraController& camera = CameraController::instance();
    camera.setViewport({1920, 1080});
    camera.lookFrom(CameraController::Side::Bottom);

    DLPSupportOp op;
    setOperationMode(&op);
    op.liftModelZ(kLift);
    kit::runUntil(zvkernel::jobExecutorAvaillable, std::chrono::minutes(2));

    const hostmesh::Box box = plate->globalSpaceBox();
    const auto at = [](int index) { return (index + 0.5f) / kSide; };  // of the support with this index
    const auto under = [&](float fx, float fy) {
        const QVector3D point(box.min.x() + fx * box.size().x(), box.min.y() + fy * box.size().y(), box.min.z());
        return camera.project(point).toPoint();
    };
    op.setDLPOperationMode(DLPOperationMode::Add);
    const double addAll = bench::seconds([&] {
        for (int i = 0; i < kSide; ++i) {
            for (int j = 0; j < kSide; ++j) click(under(at(i), at(j)));
        }
    });
    std::vector<QVector3D> points, normals;
    plate->getSupportPoint(points, normals);
    bench::reportFigure("Supports on the plate", static_cast<double>(points.size()), "");
    bench::reportTime("One add click while the plate fills, on average", addAll / (kSide * kSide));

    // Between two supports, so that the add lands on the plate itself.
    const QPoint gap = under(1.0f / kSide, 1.0f / kSide);
    bench::reportTime("One add click with 2,000 supports", bench::seconds([&] { click(gap); }));

    // Between supports, so that each hover previews a support on the plate, alternating so that the pointer moves.
    hover(under(at(40), at(40)));
    int spot = 0;
    bench::reportTime("One hover over the plate in add mode",
                      bench::seconds([&] { hover(under((++spot % 2 ? 21.0f : 31.0f) / kSide, 23.0f / kSide)); }, 20));

    op.setDLPOperationMode(DLPOperationMode::Delete);
    hover(under(at(40), at(40)));
    int side = 0;
    bench::reportTime("One hover over a support in delete mode",
                      bench::seconds([&] { hover(under(at(++side % 2 ? 20 : 30), at(22))); }, 20));
    bench::reportTime("One delete click with 2,000 supports", bench::seconds([&] { click(under(at(13), at(13))); }));
    // The first pick after a change has to see the scene anew.
    bench::reportTime("An add click and a delete click right after it", bench::seconds([&] {
                          op.setDLPOperationMode(DLPOperationMode::Add);
                          click(under(at(30) + 0.5f / kSide, at(30)));
                          op.setDLPOperationMode(DLPOperationMode::Delete);
                          click(under(at(14), at(14)));
                      }));
    std::vector<QVector3D> left;
    plate->getSupportPoint(left, normals);
    bench::reportFigure("Supports deleted by each delete click",
                        static_cast<double>(points.size() + 2 - left.size()) / 2, "");

    // From gap to gap around ten by ten supports; the feet of their neighbours reach into it. Every pixel is picked
    // once.
    const QPoint first = under(1.0f / kSide, 1.0f / kSide);
    const QPoint last = under(11.0f / kSide, 11.0f / kSide);
    bench::reportTime("A rectangle around ten by ten supports, and deleting them", bench::seconds([&] {
                          mouse(QEvent::MouseButtonPress, first);
                          mouse(QEvent::MouseMove, last);
                          mouse(QEvent::MouseButtonRelease, last);
                          op.accept();
                      }));
    std::vector<QVector3D> afterRectangle;
    plate->getSupportPoint(afterRectangle, normals);
    bench::reportFigure(
        "Pixels in that rectangle",
        static_cast<double>((std::abs(last.x() - first.x()) + 1) * (std::abs(last.y() - first.y()) + 1)), "");
    bench::reportFigure("Supports deleted by the rectangle", static_cast<double>(left.size() - afterRectangle.size()),
                        "");
    setOperationMode(nullptr);
    return 0;
}
