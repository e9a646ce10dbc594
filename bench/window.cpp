// How soon the window and a large model appear, and how long the event loop stalls while the model is loaded,
// sliced, sent and supported. The printer is a stand-in on a thread of its own, reached by loopback.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>

#include "bench/report.h"
#include "examples/stand_in/stand_in_printer.h"
#include "host/context/vesta_context.h"
#include "host/files/io_manager.h"
#include "host/jobs/job_executor.h"
#include "host/kernel/app_main.h"
#include "host/kernel/folders.h"
#include "host/kernel/object_registry.h"
#include "host/network/printer_network.h"
#include "host/printers/printer_controller.h"
#include "host/scene/space_manager.h"
#include "host/slicing/slice_flow.h"
#include "host/ui/kernel_ui.h"
#include "host/view/camera_controller.h"
#include "host/view/picking.h"
#include "printer_link/discovery/discovery_protocol.h"
#include "tests/app/virtual_screen.h"
#include "tests/app/window_driver.h"
#include "tests/kit/qt/event_loop.h"
#include "tests/kit/qt/fresh_user.h"
#include "tests/kit/qt/log_capture.h"
#include "tests/kit/shapes.h"

namespace {

using namespace orbit_kernel;

constexpr int kPicks = 10000;
constexpr std::chrono::minutes kLongWait{10};
constexpr int kSupportStep = 2;  // of the window's work flow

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

bool timeSlicing(QQuickWindow* window, const QString& path) {
    const auto waitForJobs = [] { return kit::runUntil(zvkernel::jobExecutorAvaillable, kLongWait); };
    const StallMeter stalls(window);
    bench::reportTime("Window: slicing at 11520 x 5120", bench::seconds([&] {
                          SliceFlow::instance().exportTo(path);
                          waitForJobs();
                      }));
    bench::reportTime("Window: longest stall while slicing", stalls.seconds());

    auto& jobs = zvkernel::JobExecutor::instance();
    SliceFlow::instance().exportTo(path + ".cancelled");
    kit::runUntil([&] { return jobs.getName() == "SliceJob"; });
    kit::runUntil([&] { return jobs.getName() != "SliceJob"; }, kLongWait);
    kit::runFor(std::chrono::milliseconds(200));
    bench::reportTime("Window: cancelling the slicing", bench::seconds([&] {
                          jobs.stop();
                          waitForJobs();
                      }));
    return QFile::exists(path);
}

bool timeSending(QQuickWindow* window, const QString& path, const QString& printerFolder) {
    std::atomic<int> port = 0;
    const std::unique_ptr<QThread> printerThread(QThread::create([&] {
        const StandInPrinter printer({.port = 0, .saveDir = printerFolder});
        port = printer.port();
        QEventLoop().exec();
    }));
    printerThread->start();
    kit::runUntil([&] { return port != 0; });

    PrinterNetwork& network = PrinterNetwork::instance();
    network.setPort(port);
    network.admit({QHostAddress::LocalHost, "bench", "T406", "00", discovery::kWebSocketProtocol});
    PrinterDevice& device = *network.device("bench");
    kit::runUntil([&] { return isSelectable(device.state()); });

    const StallMeter stalls(window);
    bench::reportTime("Window: sending the file", bench::seconds([&] {
                          device.send({path, "bench.zvdlp", nullptr});
                          kit::runUntil([&] { return !device.hasUpload(); }, kLongWait);
                      }));
    bench::reportTime("Window: longest stall while sending", stalls.seconds());
    printerThread->quit();
    printerThread->wait();
    return !device.deliveredFile().isEmpty();
}

QQuickItem* shownItem(QQuickWindow* window, const QString& name) { return kit::findShown(window->contentItem(), name); }

/// Waits for a frame, in which the layouts take effect.
void settle(QQuickWindow* window) {
    const QObject watcher;
    bool drawn = false;
    QObject::connect(window, &QQuickWindow::afterAnimating, &watcher, [&] { drawn = true; });
    window->update();
    kit::runUntil([&] { return drawn; });
}

/// Clicks the middle of the item, as a user does, whether or not it is enabled. False when it is not shown.
bool clickItem(QQuickWindow* window, const QString& name) {
    if (!kit::runUntil([&] { return shownItem(window, name); })) return false;
    settle(window);
    QQuickItem* item = shownItem(window, name);
    const QPoint middle = item->mapToScene(item->boundingRect().center()).toPoint();
    QTest::mouseMove(window, middle);
    QTest::mouseClick(window, Qt::LeftButton, {}, middle);
    settle(window);
    return true;
}

/// Types a new text into the field and confirms it with Return.
bool typeInto(QQuickWindow* window, const QString& name, const QString& text) {
    if (!clickItem(window, name)) return false;
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    for (const QChar letter : text) QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, letter, {});
    QTest::keyClick(window, Qt::Key_Return);
    settle(window);
    return true;
}

/// A file of the support cache whose name ends so, once the support job has written it.
bool cacheHolds(const QString& ending) {
    return !QDir(zvkernel::dataFolder() + "/SupportCache").entryList({"*" + ending}, QDir::Files).isEmpty();
}

/// Automatic supports for the loaded model. While the generator works on it, the user types another touch tip
/// distance into the support panel and presses "All" again.
bool timeSupporting(QQuickWindow* window) {
    auto& jobs = zvkernel::JobExecutor::instance();
    const auto waitForJobs = [] { return kit::runUntil(zvkernel::jobExecutorAvaillable, kLongWait); };
    if (shownItem(window, "dialogAccept")) clickItem(window, "dialogAccept");  // the note of the export
    window->requestActivate();                                                 // no window manager does it here
    kit::runUntil([&] { return window->isActive(); });
    window->setProperty("curState", kSupportStep);
    if (!kit::runUntil([&] { return shownItem(window, "supportPanel"); })) return false;
    waitForJobs();  // for the models lifted on entering the step
    QObject* para = orbit_kernel::registeredObject("Command.SupportPara");
    const double tipDistance = para->property("gTouchTipDistance").toDouble();
    if (!clickItem(window, "supportEdit")) return false;

    const StallMeter stalls(window);
    bool running = false;
    bool panelEnabled = false;
    bench::reportTime("Window: supports for the model, edited meanwhile", bench::seconds([&] {
                          clickItem(window, "supportAll");
                          kit::runUntil([] { return cacheHolds("_sourececache.stl"); }, kLongWait);
                          running = jobs.getName() == "DLPSupportPosJob" && !cacheHolds("_ResultModel.stl");
                          panelEnabled = shownItem(window, "supportAll")->isEnabled();
                          typeInto(window, "gTouchTipDistance", QString::number(tipDistance + 1));
                          clickItem(window, "supportAll");
                          waitForJobs();
                      }));
    bench::reportTime("Window: longest stall meanwhile", stalls.seconds());
    if (!running) std::printf("The run had ended before the edit.\n");
    std::printf("While the run went on the support panel was %s, and the edit %s.\n",
                panelEnabled ? "enabled" : "disabled",
                para->property("gTouchTipDistance").toDouble() == tipDistance ? "was not taken" : "was taken");
    return !modelns().isEmpty() && modelns()[0]->objectName().startsWith("sup_");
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
                          PrinterController::instance().addPrinter("Vesta Box Works 12K");
                          good = session->start() && kit::runUntil([] { return getKernelUI()->appWindow(); });
                          if (!good) return;
                          window = qobject_cast<QQuickWindow*>(getKernelUI()->appWindow());
                          const QObject watcher;
                          bool drawn = false;
                          QObject::connect(window, &QQuickWindow::frameSwapped, &watcher, [&] { drawn = true; });
                          good = kit::runUntil([&] { return drawn; });
                      }));
    if (!good) return 1;

    auto stalls = std::make_unique<StallMeter>(window);
    bench::reportTime("Window: a model from its file to the screen", bench::seconds([&] {
                          zvkernel::IoManager::instance().open({path});
                          good = waitForModel(window);
                      }));
    bench::reportTime("Window: longest stall meanwhile, drawing aside", stalls->seconds());
    bench::reportTime("Window: longest frame meanwhile", stalls->longestFrame());
    stalls.reset();
    bench::reportTime("Window: 10,000 picks", bench::seconds([] {
                          for (int i = 0; i < kPicks; ++i) {
                              const int column = i % 100, row = i / 100;
                              pickSurface(QPointF(390 + column * 2, 280 + row * 2));
                          }
                      }));

    PrinterController::instance().CurrentProfilecheck();
    const kit::TempFolder printerFolder;
    const QString slices = user / "model.zvdlp";
    good = good && timeSlicing(window, slices) && timeSending(window, slices, printerFolder.path().c_str()) &&
           timeSupporting(window);
    return good ? 0 : 1;
}
