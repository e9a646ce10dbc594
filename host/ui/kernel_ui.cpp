#include "host/ui/kernel_ui.h"

#include <QCoreApplication>
#include <QDebug>

namespace orbit_kernel {

void KernelUI::callWindow(const char* function, const QVariantList& arguments) const {
    if (!m_appWindow) return;
    const auto argument = [&](int i) -> QGenericArgument {
        return i < arguments.size() ? Q_ARG(QVariant, arguments[i]) : QGenericArgument();
    };
    QMetaObject::invokeMethod(m_appWindow, function, argument(0), argument(1), argument(2));
}

void KernelUI::switchPickMode() const {
    if (m_leftToolbar) QMetaObject::invokeMethod(m_leftToolbar, "switchPickMode");
}

void KernelUI::setCurViewState(int state) {
    m_viewState = static_cast<ViewState>(state);
    emit viewStateChanged();
}

void KernelUI::openFileWithDrop(const QList<QUrl>& urls) {
    QStringList paths;
    for (const QUrl& url : urls) paths << (url.isLocalFile() ? url.toLocalFile() : url.toString());
    emit filesDropped(paths);
}

bool KernelUI::silentLaunchSoftware() const { return QCoreApplication::arguments().contains("--silent"); }

void KernelUI::autoOverlayInstall(const QString& installerPath) const {
    qInfo() << "This edition does not run installers:" << installerPath;
}

void KernelUI::createQmlRectangle(const QPoint& corner) {
    m_rubberBand = QRect(corner, QSize(0, 0));
    emit rubberBandChanged();
}

void KernelUI::showRectangleSelector(const QRect& corners, const QVector4D& color) {
    m_rubberBand = corners.normalized();
    m_rubberBandColor = QColor::fromRgbF(color.x(), color.y(), color.z(), color.w());
    emit rubberBandChanged();
}

void KernelUI::dismissRectangleSelector() { createQmlRectangle({}); }

void requestDialog(const QString& name, QObject* receiver) { requestTextDialog(name, {}, receiver); }

void requestTextDialog(const QString& name, const QString& text, QObject* receiver) {
    emit getKernelUI()->dialogRequested(receiver, name, text);
}

void showMessage(const QString& text) { requestTextDialog("MessageSingleBtnDlg", text, nullptr); }

}  // namespace orbit_kernel
