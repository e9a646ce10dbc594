#include "tests/app/window_driver.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest/QTest>
#include <algorithm>
#include <mutex>
#include <ranges>
#include <utility>

#include "host/context/vesta_context.h"
#include "host/jobs/job_executor.h"
#include "host/kernel/app_main.h"
#include "host/kernel/object_registry.h"
#include "host/printers/printer_controller.h"
#include "host/supports/configuration_manager.h"
#include "host/ui/kernel_ui.h"
#include "host/view/camera_controller.h"
#include "tests/kit/processor_time.h"

namespace kit {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 20s;
constexpr auto kJobPatience = 240s;
constexpr int kDragSteps = 4;

std::mutex warningsMutex;
QStringList warnings;

void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& line) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    std::fprintf(stderr, "%s\n", qPrintable(line));
    const std::scoped_lock lock(warningsMutex);
    warnings << line;
}

QFileDialog* shownFileDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

QPoint centreOf(const QQuickItem* item) { return item->mapToScene(item->boundingRect().center()).toPoint(); }

/// Scrolls each view that holds the item until the item lies wholly inside it, as a user does before a click.
void scrollIntoView(QQuickItem* item) {
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        const auto* content = view->property("contentItem").value<QQuickItem*>();
        const QRectF place = item->mapRectToItem(content, item->boundingRect());
        const qreal top = view->property("contentY").toReal(), height = view->height();
        if (place.top() >= top && place.bottom() <= top + height) continue;
        const qreal first = view->property("originY").toReal();
        const qreal last = first + std::max<qreal>(0, view->property("contentHeight").toReal() - height);
        view->setProperty("contentY", std::clamp(place.center().y() - height / 2, first, last));
    }
}

}  // namespace

bool isShownItem(const QQuickItem& item) { return item.isVisible() && item.opacity() > 0; }

void addCutTexts(const QQuickItem& item, QStringList& found) {
    if (!isShownItem(item)) return;
    if (item.inherits("QQuickText") && item.property("truncated").toBool())
        found << QString("\"%1\" cut to %2 px").arg(item.property("text").toString()).arg(item.width());
    for (const QQuickItem* child : item.childItems()) addCutTexts(*child, found);
}

QObject* toolTipOf(const QQuickItem& label) {
    for (const QQuickItem* child : label.childItems()) {
        if (child->inherits("QQuickLoader")) return child->property("item").value<QObject*>();
    }
    return nullptr;
}

QQuickItem* findShown(QQuickItem* root, const QString& name) {
    if (!root->isVisible()) return nullptr;

    // From front to back, so that a dialog's item wins over one of the same name beneath it.
    QList<QQuickItem*> children = root->childItems();
    std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    for (QQuickItem* child : std::ranges::reverse_view(children)) {
        if (QQuickItem* found = findShown(child, name)) return found;
    }
    return root->objectName() == name ? root : nullptr;
}

WindowTest::WindowTest() : m_earlierHandler(qInstallMessageHandler(collectWarning)) {}

WindowTest::~WindowTest() { qInstallMessageHandler(m_earlierHandler); }

void WindowTest::start() {
    m_session = std::make_unique<zvkernel::Session>(orbit_kernel::createVestaContext);
    bool ready = false;
    const auto watch =
        QObject::connect(orbit_kernel::gContext, &orbit_kernel::VestaContext::windowReady, [&] { ready = true; });
    orbit_kernel::ConfigurationManager::instance().setSettingsPath(home / "Temp.json");  // tests run side by side
    auto& printers = orbit_kernel::PrinterController::instance();
    if (!printers.hasCachePrinters()) printers.addPrinter(firstPrinter());
    beforeWindow();
    const bool started = m_session->start() && runUntil([&] { return ready; }, kPatience);
    QObject::disconnect(watch);
    if (!started) throw std::runtime_error("The window did not load");

    m_window = qobject_cast<QQuickWindow*>(orbit_kernel::getKernelUI()->appWindow());
    await("the window to show", [this] { return m_window->isExposed(); });
    settle();
}

void WindowTest::stop() {
    m_window = nullptr;
    m_session.reset();
}

void WindowTest::restart() {
    stop();
    start();
}

void WindowTest::TearDown() {
    if (m_window && HasFailure())
        screenshot(QString("failed_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    stop();
    EXPECT_EQ(takeWarnings().join('\n'), QString());
}

QStringList WindowTest::takeWarnings() {
    const std::scoped_lock lock(warningsMutex);
    return std::exchange(warnings, {});
}

void WindowTest::await(const QString& what, const std::function<bool()>& done) {
    if (!runUntil(done, kPatience)) throw std::runtime_error("Waited in vain for " + what.toStdString());
}

/// Lets queued calls run and layouts take effect, which they do when a frame is drawn.
void WindowTest::settle() {
    runFor(2ms);
    if (!m_window->isVisible()) return;
    if (!m_window->isActive() && !shownFileDialog()) {
        // There is no window manager to do this.
        m_window->requestActivate();
        await("the window to be active", [this] { return m_window->isActive() || shownFileDialog(); });
    }
    bool drawn = false;
    const QObject watcher;
    QObject::connect(m_window, &QQuickWindow::afterAnimating, &watcher, [&] { drawn = true; });
    m_window->update();
    await("a frame", [&] { return drawn || !m_window->isVisible(); });
}

QQuickItem* WindowTest::find(const QString& name) const { return findShown(m_window->contentItem(), name); }

QQuickItem* WindowTest::item(const QString& name) {
    if (!find(name)) {
        await('"' + name + '"', [&] { return find(name) != nullptr; });
        settle();
    }
    return find(name);
}

bool WindowTest::isShown(const QString& name) { return find(name) != nullptr; }

bool WindowTest::isEnabled(const QString& name) { return item(name)->isEnabled(); }

QString WindowTest::textOf(const QString& name) { return item(name)->property("text").toString(); }

void WindowTest::click(const QString& name, Qt::KeyboardModifiers modifiers) {
    await('"' + name + "\" to be enabled", [&] { return find(name) && find(name)->isEnabled(); });
    scrollIntoView(find(name));
    settle();
    clickAt(centreOf(item(name)), Qt::LeftButton, modifiers);
}

void WindowTest::clickThrough(const QStringList& names) {
    for (const QString& name : names) click(name);
}

void WindowTest::enter(const QString& name, const QString& text) {
    click(name);
    QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_window, Qt::Key_Backspace);
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, m_window, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    press(Qt::Key_Return);
}

void WindowTest::choose(const QString& name, int index) {
    click(name);
    click("choice" + QString::number(index));
}

void WindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(m_window, key, modifiers);
    settle();
}

void WindowTest::speak(const QString& language) {
    orbit_kernel::registeredObject("Translator")->setProperty("language", language);
    settle();  // the texts are translated anew by a queued call
}

QPoint WindowTest::pointOf(const QVector3D& inScene) {
    return item("gLQuickItem")->mapToScene(orbit_kernel::CameraController::instance().project(inScene)).toPoint();
}

void WindowTest::hoverAt(const QPoint& point) {
    QTest::mouseMove(m_window, point);
    settle();
}

void WindowTest::clickAt(const QPoint& point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QTest::mouseMove(m_window, point);
    QTest::mouseClick(m_window, button, modifiers, point);
    settle();
}

void WindowTest::drag(const QPoint& from, const QPoint& to, Qt::MouseButton button) {
    QTest::mouseMove(m_window, from);
    QTest::mousePress(m_window, button, {}, from);
    for (int step = 1; step <= kDragSteps; ++step) QTest::mouseMove(m_window, from + (to - from) * step / kDragSteps);
    QTest::mouseRelease(m_window, button, {}, to);
    settle();
}

void WindowTest::chooseFile(const QString& path) {
    await("a file dialog", shownFileDialog);
    QFileDialog* dialog = shownFileDialog();
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
    static_cast<QDialog*>(dialog)->accept();
    settle();
}

QWidget& WindowTest::fileDialog() {
    await("a file dialog", shownFileDialog);
    return *shownFileDialog();
}

void WindowTest::cancelFileDialog() {
    await("a file dialog", shownFileDialog);
    static_cast<QDialog*>(shownFileDialog())->reject();
    settle();
}

QString WindowTest::stlFile(const QString& name, const Triangles& triangles) {
    writeBinaryStl((home / name).toStdString(), triangles);
    return home / name;
}

void WindowTest::openModel(const QString& path) {
    click("tool_open");
    chooseFile(path);
    waitForJobs();
}

void WindowTest::waitForJobs() {
    if (!runUntil(zvkernel::jobExecutorAvaillable, kJobPatience)) throw std::runtime_error("A job did not end");
    settle();
}

QString WindowTest::acceptMessage() {
    QString text = textOf("messageText");
    click("dialogAccept");
    return text;
}

QVariant WindowTest::evaluate(const QString& expression) {
    // The window's own context is that of its loader; its children have the one with the ids.
    QQmlExpression script(qmlContext(item("gLQuickItem")), m_window, expression);
    QVariant result = script.evaluate();
    if (script.hasError()) throw std::runtime_error(script.error().toString().toStdString());
    settle();
    return result;
}

QObject* WindowTest::createDouble(const QString& source) {
    QQmlComponent component(&m_session->engine());
    component.setData("import QtQml 2.15\n" + source.toUtf8(), {});
    QObject* object = component.create();
    if (!object) throw std::runtime_error(component.errorString().toStdString());
    object->setParent(&m_session->engine());
    return object;
}

double WindowTest::busyShareOver(std::chrono::milliseconds idle) {
    runFor(1s);
    const double before = processorSeconds();
    runFor(idle);
    return (processorSeconds() - before) / std::chrono::duration<double>(idle).count();
}

QImage WindowTest::grab() {
    settle();
    return m_window->screen()->grabWindow(m_window->winId()).toImage();
}

void WindowTest::screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("VESTA_SCREENSHOTS");
    if (folder.isEmpty() || !m_window->isVisible()) return;
    runFor(300ms);
    if (QFileDialog* dialog = shownFileDialog()) {
        dialog->grab().save(folder + '/' + name + ".png");
        return;
    }
    grab().save(folder + '/' + name + ".png");
}

}  // namespace kit
