#include "host/view/scene_input.h"

#include <QMouseEvent>
#include <utility>

#include "host/ui/kernel_ui.h"

namespace orbit_kernel {
namespace {

using Handler = viewkit_3d::EventCheckHandler;

constexpr int kClickSlack = 3;  // px

struct ButtonCalls {
    bool (Handler::*press)(QMouseEvent*);
    void (Handler::*move)(QMouseEvent*);
    void (Handler::*release)(QMouseEvent*);
    bool (Handler::*click)(QMouseEvent*);
};

ButtonCalls callsOf(Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        return {&Handler::leftMouseButtonPress, &Handler::leftMouseButtonMove, &Handler::leftMouseButtonRelease,
                &Handler::leftMouseButtonClick};
    }
    if (button == Qt::RightButton) {
        return {&Handler::rightMouseButtonPress, &Handler::rightMouseButtonMove, &Handler::rightMouseButtonRelease,
                &Handler::rightMouseButtonClick};
    }
    return {&Handler::midMouseButtonPress, &Handler::midMouseButtonMove, &Handler::midMouseButtonRelease,
            &Handler::midMouseButtonClick};
}

}  // namespace

template <class Event>
Handler* SceneInput::offer(bool (Handler::*handle)(Event*), Event* event) {
    for (Handler* handler : std::initializer_list<Handler*>{m_mode.data(), &m_models, &m_navigator}) {
        if (handler && (handler->*handle)(event)) return handler;
    }
    return nullptr;
}

void SceneInput::setMode(viewkit_3d::SceneOperateMode* mode) {
    if (m_owner == m_mode.data()) m_owner = nullptr;
    if (const auto previous = std::exchange(m_mode, nullptr)) {
        previous->disconnect(this);
        previous->onDettach();
    }
    m_mode = mode;
    if (mode) {
        connect(mode, &viewkit_3d::SceneOperateMode::hintChanged, this, &SceneInput::hintChanged);
        mode->onAttach();
    }
    emit hintChanged();
}

QString SceneInput::hint() const { return m_mode ? m_mode->hint() : QString(); }

void SceneInput::mousePress(QMouseEvent* event) {
    if (m_button != Qt::NoButton) return;
    m_button = event->button();
    m_pressPoint = m_lastPoint = event->pos();
    m_dragged = false;
    m_owner = offer(callsOf(m_button).press, event);
}

void SceneInput::mouseMove(QMouseEvent* event) {
    m_lastPoint = event->pos();
    m_dragged = m_dragged || !isClick(m_pressPoint, m_lastPoint);
    if (m_owner) (m_owner->*callsOf(m_button).move)(event);
}

void SceneInput::mouseRelease(QMouseEvent* event) {
    if (event->button() != m_button) return;
    endGesture(event);
    if (!m_dragged) offer(callsOf(event->button()).click, event);
}

void SceneInput::mouseUngrab() {
    QMouseEvent release(QEvent::MouseButtonRelease, m_lastPoint, m_button, Qt::NoButton, Qt::NoModifier);
    endGesture(&release);
}

void SceneInput::endGesture(QMouseEvent* event) {
    const Qt::MouseButton button = std::exchange(m_button, Qt::NoButton);
    if (Handler* owner = std::exchange(m_owner, nullptr)) (owner->*callsOf(button).release)(event);
}

void SceneInput::hover(QHoverEvent* event) {
    if (event->type() == QEvent::HoverEnter) offer(&Handler::hoverEnter, event);
    if (event->type() == QEvent::HoverMove) offer(&Handler::hoverMove, event);
    if (event->type() == QEvent::HoverLeave) offer(&Handler::hoverLeave, event);
}

void SceneInput::wheel(QWheelEvent* event) { offer(&Handler::wheelEvent, event); }

void SceneInput::keyPress(QKeyEvent* event) {
    const KernelUI& ui = *getKernelUI();
    if (!ui.shortCutEnabled()) return;
    const QVariantList keys{event->key(), static_cast<int>(event->modifiers() & ~Qt::KeypadModifier)};

    // The support mode swallows every key, so the window and the camera hear of them first.
    if (ui.viewState() == ViewState::Supports) {
        ui.callWindow("supportKeyEvent", keys);
        if (m_navigator.keyPress(event)) return;
    }
    if (!offer(&Handler::keyPress, event)) ui.callWindow("keyEventFuc", keys);
}

void SceneInput::keyRelease(QKeyEvent* event) { offer(&Handler::keyRelease, event); }

void setOperationMode(viewkit_3d::SceneOperateMode* mode) { SceneInput::instance().setMode(mode); }

bool isClick(const QPoint& press, const QPoint& release) { return (release - press).manhattanLength() <= kClickSlack; }

}  // namespace orbit_kernel
