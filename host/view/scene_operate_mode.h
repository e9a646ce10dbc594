#pragma once

#include <QObject>

class QHoverEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace viewkit_3d {

/// Takes events of the 3D view, with positions in its pixels. True means consumed. Whoever consumes a press gets
/// the moves and the release of that button too. A click follows a release near the press, and is offered to all.
class EventCheckHandler {
public:
    virtual ~EventCheckHandler() = default;

    virtual bool leftMouseButtonPress(QMouseEvent*) { return false; }
    virtual void leftMouseButtonMove(QMouseEvent*) {}
    virtual void leftMouseButtonRelease(QMouseEvent*) {}
    virtual bool leftMouseButtonClick(QMouseEvent*) { return false; }

    virtual bool midMouseButtonPress(QMouseEvent*) { return false; }
    virtual void midMouseButtonMove(QMouseEvent*) {}
    virtual void midMouseButtonRelease(QMouseEvent*) {}
    virtual bool midMouseButtonClick(QMouseEvent*) { return false; }

    virtual bool rightMouseButtonPress(QMouseEvent*) { return false; }
    virtual void rightMouseButtonMove(QMouseEvent*) {}
    virtual void rightMouseButtonRelease(QMouseEvent*) {}
    virtual bool rightMouseButtonClick(QMouseEvent*) { return false; }

    virtual bool hoverEnter(QHoverEvent*) { return false; }
    virtual bool hoverMove(QHoverEvent*) { return false; }
    virtual bool hoverLeave(QHoverEvent*) { return false; }
    virtual bool wheelEvent(QWheelEvent*) { return false; }
    virtual bool keyPress(QKeyEvent*) { return false; }
    virtual bool keyRelease(QKeyEvent*) { return false; }
};

/// A way of working in the 3D view. While it is attached it sees each event before selection and camera do.
class SceneOperateMode : public QObject, public EventCheckHandler {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void onAttach() {}
    virtual void onDettach() {}

    /// A line that tells the user what to do, shown over the view.
    virtual QString hint() const { return {}; }
    /// A click on a model adds it to the selection, or takes it out, as with Ctrl held.
    virtual bool shouldMultipleSelect() const { return false; }

    // For a mode in which the user chooses supports to delete, and is then asked about them.
    virtual bool isDeleting() const { return false; }
    virtual bool hasDeletedSupportChoose() const { return false; }
    virtual void accept() {}
    virtual void cancel() {}

signals:
    void hintChanged();
};

}  // namespace viewkit_3d
