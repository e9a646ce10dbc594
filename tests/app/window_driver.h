#pragma once

#include <gmock/gmock.h>

#include <QImage>
#include <QStringList>
#include <QVariant>
#include <QVector3D>
#include <memory>

#include "tests/kit/qt/bytes.h"
#include "tests/kit/qt/event_loop.h"
#include "tests/kit/qt/fresh_user.h"
#include "tests/kit/qt/near_vectors.h"
#include "tests/kit/shapes.h"

class QQuickItem;
class QQuickWindow;
class QWidget;
namespace zvkernel {
class Session;
}

namespace kit {

/// Of one core, for a window at rest: one that draws on and on takes more than one.
constexpr double kMostBusyShareAtRest = 0.1;

/// Visible and not wholly transparent; it may still lie outside the window.
bool isShownItem(const QQuickItem& item);
/// The shown texts below the item that are elided, one line each, for a failure to read.
void addCutTexts(const QQuickItem& item, QStringList& found);

/// The tool tip that a label of a name shows, once it is there.
QObject* toolTipOf(const QQuickItem& label);

/// The shown item of that name below `root`; a dialog's wins over one of the same name beneath it.
QQuickItem* findShown(QQuickItem* root, const QString& name);

/// Runs the whole application for a new user and works it with pointer and keys. Any warning fails the test.
///
/// Items are named by their `objectName`. Only what is shown counts, and with a dialog or menu open only the topmost
/// one that has such an item. Whatever takes a name waits for the item, and throws when it does not come.
/// With VESTA_SCREENSHOTS set to a folder, `screenshot` and every failure leave a picture there.
class WindowTest : public testing::Test {
public:
    ~WindowTest() override;
    WindowTest(const WindowTest&) = delete;
    WindowTest& operator=(const WindowTest&) = delete;

protected:
    WindowTest();

    void SetUp() override { start(); }
    void TearDown() override;

    /// Starts the application and waits for its window.
    void start();
    /// Ends the application and starts it again, for the same user.
    void restart();
    /// Runs after the host objects are made and before the QML is loaded.
    virtual void beforeWindow() {}
    /// What the user has added when the window first opens. Without a printer, it opens on the catalogue.
    virtual QString firstPrinter() const { return "Vesta Box Works 12K"; }

    QQuickItem* item(const QString& name);
    /// Does not wait.
    bool isShown(const QString& name);
    bool isEnabled(const QString& name);
    QString textOf(const QString& name);

    /// Waits until the item is enabled too, and scrolls it into view.
    void click(const QString& name, Qt::KeyboardModifiers modifiers = {});
    /// Clicks each in turn, as through a menu.
    void clickThrough(const QStringList& names);
    /// Replaces the text of a field, and presses Return.
    void enter(const QString& name, const QString& text);
    /// Picks an entry of a combo box.
    void choose(const QString& name, int index);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Switches the language as its menu does, and waits until the window shows it.
    void speak(const QString& language);

    /// Points are in the window's pixels.
    QPoint pointOf(const QVector3D& inScene);
    void hoverAt(const QPoint& point);
    void clickAt(const QPoint& point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void drag(const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton);

    /// The file or folder dialog that is open, once it is there.
    QWidget& fileDialog();
    /// Answers the file or folder dialog that is open.
    void chooseFile(const QString& path);
    void cancelFileDialog();
    /// Writes an STL file into the home folder.
    QString stlFile(const QString& name, const Triangles& triangles);
    /// Opens a model file by the "Open" button, and waits until it is loaded.
    void openModel(const QString& path);
    void waitForJobs();
    /// Returns the text of the message that is shown, and accepts it.
    QString acceptMessage();

    /// Evaluates JavaScript in the main window's scope, where `mainWindow` and its ids are known.
    QVariant evaluate(const QString& expression);
    /// Makes an object from QML source with `import QtQml`, as a double. It lives as long as the window.
    QObject* createDouble(const QString& source);

    /// The share of one core that the whole process uses over `idle`, after a second to settle.
    double busyShareOver(std::chrono::milliseconds idle);

    QImage grab();
    /// Of the window, or of the file dialog while one is open.
    void screenshot(const QString& name);
    QQuickWindow& window() { return *m_window; }
    zvkernel::Session& session() { return *m_session; }

    /// Takes the warnings so far, which then no longer fail the test.
    QStringList takeWarnings();

    const FreshUser home;

private:
    QQuickItem* find(const QString& name) const;
    void await(const QString& what, const std::function<bool()>& done);
    void settle();
    void stop();

    std::unique_ptr<zvkernel::Session> m_session;
    QQuickWindow* m_window = nullptr;
    QtMessageHandler m_earlierHandler;
};

}  // namespace kit
