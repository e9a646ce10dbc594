#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QUrl>
#include <QVariant>
#include <QVector4D>

#include "host/kernel/service.h"

namespace orbit_kernel {

/// The steps of the work flow, as the window numbers them.
enum class ViewState { Prepare, Parameters, Supports, Layout, Export };

/// "KernelUI": the host's side of the window. Requests go out as signals, so nothing here needs a window to exist.
class KernelUI : public QObject, public zvkernel::Service<KernelUI> {
    Q_OBJECT
    Q_PROPERTY(QObject* appWindow MEMBER m_appWindow NOTIFY windowChanged)
    Q_PROPERTY(QObject* leftToolbar MEMBER m_leftToolbar NOTIFY windowChanged)
    Q_PROPERTY(QObject* toptoolBar MEMBER m_toptoolBar NOTIFY windowChanged)
    Q_PROPERTY(QObject* footer MEMBER m_footer NOTIFY windowChanged)
    Q_PROPERTY(QObject* glMainView MEMBER m_glMainView NOTIFY windowChanged)
    Q_PROPERTY(QObject* menuBar MEMBER m_menuBar NOTIFY windowChanged)
    Q_PROPERTY(QRect rubberBand MEMBER m_rubberBand NOTIFY rubberBandChanged)
    Q_PROPERTY(QColor rubberBandColor MEMBER m_rubberBandColor NOTIFY rubberBandChanged)

public:
    QObject* appWindow() const { return m_appWindow; }

    /// Calls a function of the window, when there is one.
    void callWindow(const char* function, const QVariantList& arguments = {}) const;

    /// Presses "Move", which ends whatever tool is active.
    void switchPickMode() const;

    ViewState viewState() const { return m_viewState; }
    Q_INVOKABLE void setCurViewState(int state);

    bool shortCutEnabled() const { return m_shortCutEnabled; }
    Q_INVOKABLE void setShortCutEnabled(bool enabled) { m_shortCutEnabled = enabled; }

    Q_INVOKABLE void openFileWithDrop(const QList<QUrl>& urls);

    /// The program was restarted by an installer, with "--silent".
    Q_INVOKABLE bool silentLaunchSoftware() const;

    /// Runs nothing: an installer from the network could not be verified.
    Q_INVOKABLE void autoOverlayInstall(const QString& installerPath) const;

    /// The rubber band, in the view's pixels. Its corners may come in any order.
    void createQmlRectangle(const QPoint& corner);
    void showRectangleSelector(const QRect& corners, const QVector4D& color);
    void dismissRectangleSelector();

signals:
    void windowChanged();
    void viewStateChanged();
    void rubberBandChanged();
    void filesDropped(const QStringList& paths);

    /// For the window's dialog host. `text` is empty for a dialog that takes none; `receiver` may be null.
    void dialogRequested(QObject* receiver, const QString& name, const QString& text);

private:
    QPointer<QObject> m_appWindow;
    QPointer<QObject> m_leftToolbar;
    QPointer<QObject> m_toptoolBar;
    QPointer<QObject> m_footer;
    QPointer<QObject> m_glMainView;
    QPointer<QObject> m_menuBar;
    ViewState m_viewState = ViewState::Prepare;
    bool m_shortCutEnabled = true;
    QRect m_rubberBand;
    QColor m_rubberBandColor;
};

inline KernelUI* getKernelUI() { return &KernelUI::instance(); }

/// Opens the dialog `name` of the dialogs folder, which calls back on `receiver`. Returns at once.
void requestDialog(const QString& name, QObject* receiver);
void requestTextDialog(const QString& name, const QString& text, QObject* receiver);

/// Tells the user `text` in a dialog with one button.
void showMessage(const QString& text);

}  // namespace orbit_kernel
