#include "host/ui/device_util.h"

#include <QCursor>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace zvkernel {
namespace {

constexpr qreal kDesignHeight = 1080;  // px; the screen on which sizes are taken as they stand
constexpr qreal kTallestDialog = 790;  // px, with its margins

qreal screenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }

}  // namespace

bool DeviceUtil::isDesktopGL() const {
    const QOpenGLContext* context = QOpenGLContext::globalShareContext();
    return context && context->isValid() && !context->isOpenGLES() && context->format().majorVersion() >= 3;
}

QPoint DeviceUtil::cursorPosition() const { return QCursor::pos(); }

qreal DeviceUtil::screenScaleFactor() {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const qreal quarters = std::floor(4 * std::min(screen.height(), screen.width() * 9 / 16) / kDesignHeight);
    return std::max<qreal>(1, quarters / 4);
}

qreal DeviceUtil::screenRatio() { return std::min<qreal>(1, screenHeight() / screenScaleFactor() / kTallestDialog); }

}  // namespace zvkernel
