// How soon the window and a large model appear, and how long the event loop stalls meanwhile.

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include "bench/report.h"
#include "host/context/vesta_context.h"
#include "host/files/io_manager.h"
#include "host/kernel/app_main.h"
#include "host/scene/space_manager.h"
#include "host/ui/kernel_ui.h"
#include "host/view/camera_controller.h"
#include "host/view/picking.h"
#include "tests/app/virtual_screen.h"
#include "tests/kit/qt/event_loop.h"
#include "tests/kit/qt/fresh_user.h"
#include "tests/kit/qt/log_capture.h"
#include "tests/kit/shapes.h"

namespace {

using namespace orbit_kernel;

constexpr int kPicks = 10000;

/// The longest time between two turns of the event loop, without the frames drawn in it.
class StallMeter : public QObject {
public:
    explicit StallMeter(QQuickWindow* window) {
        window->installEventFilter(this);
        connect(&m_tick, &QTimer::timeout, this, [this] {
            m_longest = std::max(m_longest, m_turn.nsecsElapsed() - std::exchange(m_drawing, 0));
            m_turn.start();
        });
        m_turn.start();
        m_tick.start(1);
    }

    double seconds() const { return m_longest * 1e-9; }
    double longestFrame() const { return m_longestFrame * 1e-9; }

private:
    bool eventFilter(QObject* window, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest) return false;
        QElapsedTimer frame;
        frame.start();
        window->event(event);
        m_drawing += frame.nsecsElapsed();
        m_longestFrame = std::max(m_longestFrame, frame.nsecsElapsed());
        return true;
    }

    QTimer m_tick;
    QElapsedTimer m_turn;
    qint64 m_drawing = 0;
    qint64 m_longest = 0;
    qint64 m_longestFrame = 0;
};

/// Waits for a picture on the screen in which the selected model's blue has replaced the grey of the platform.
bool waitForModel(QQuickWindow* window) {
    return kit::runUntil([&] {
        if (modelns().isEmpty()) return false;
        const QImage picture = window->screen()->grabWindow(window->winId(), 380, 300, 220, 220).toImage();
        int blue = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) blue += qBlue(picture.pixel(x, y)) > 150;
        }
        return blue > picture.width() * picture.height() / 20;
    });
}

}  // namespace

int main(int argc, char** argv) {
    const kit::FreshUser user;
    const QString path = argc > 1 ? QString(argv[1]) : user / "ball.stl";
    if (argc == 1) kit::writeBinaryStl(path.toStdString(), kit::sphere({}, 40, 1200));
    kit::startVirtualScreen();
    const kit::LogCapture quiet;

    int ownArguments = 1;
    std::unique_ptr<QApplication> application;
    std::unique_ptr<zvkernel::Session> session;
    QQuickWindow* window = nullptr;
    bool good = true;
    bench::reportTime("Window: first frame, for a new user", bench::seconds([&] {
                          application = zvkernel::createApplication(ownArguments, argv);
                          session = std::make_unique<zvkernel::Session>(createVestaContext);
                          good = session->start() && kit::runUntil([] { return getKernelUI()->appWindow(); });
                          if (!good) return;
                          window = qobject_cast<QQuickWindow*>(getKernelUI()->appWindow());
                          const QObject watcher;
                          bool drawn = false;
                          QObject::connect(window, &QQuickWindow::frameSwapped, &watcher, [&] { drawn = true; });
                          good = kit::runUntil([&] { return drawn; });
                      }));
    if (!good) return 1;

    const StallMeter stalls(window);
    bench::reportTime("Window: a model from its file to the screen", bench::seconds([&] {
                          zvkernel::IoManager::instance().open({path});
                          good = waitForModel(window);
                      }));
    bench::reportTime("Window: longest stall meanwhile, drawing aside", stalls.seconds());
    bench::reportTime("Window: longest frame meanwhile", stalls.longestFrame());
    bench::reportTime("Window: 10,000 picks", bench::seconds([] {
                          for (int i = 0; i < kPicks; ++i) pickSurface(QPointF(390 + i % 100 * 2, 280 + i / 100 * 2));
                      }));
    return good ? 0 : 1;
}
