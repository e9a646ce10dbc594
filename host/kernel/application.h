#pragma once

#include <QApplication>

class QWindow;

namespace zvkernel {

/// The Qt application, which tells of a window's timer before the window gets it. On X11 a window asks for its next
/// frame by such a timer, so whatever must be ready for that frame can still get ready without asking for another.
class Application : public QApplication {
    Q_OBJECT

public:
    /// `argc` and `argv` must outlive it.
    Application(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

signals:
    void windowTimerDue(QWindow* window);
};

}  // namespace zvkernel
