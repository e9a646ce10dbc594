#include "host/kernel/theme.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSvgRenderer>

#include "host/ui/device_util.h"

// The macro must be used outside any namespace.
static void linkHostResources() { Q_INIT_RESOURCE(host); }

namespace zvkernel {
namespace {

constexpr int kFontSize = 13;  // px

/// Draws an icon at the very size asked for, with "currentColor" replaced.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        QFile file(":/icons/" + id.section('/', 0, 0) + ".svg");
        if (!file.open(QIODevice::ReadOnly)) return {};
        QSvgRenderer drawing(file.readAll().replace("currentColor", '#' + id.section('/', 1, 1).toLatin1()));

        *size = requestedSize.isEmpty() ? drawing.defaultSize() : requestedSize;
        QImage image(*size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter);
        return image;
    }
};

QPalette darkPalette() {
    QPalette palette{QColor(colors::kControl), QColor(colors::kPanel)};
    palette.setColor(QPalette::Base, colors::kWindow);
    palette.setColor(QPalette::AlternateBase, colors::kPanel);
    palette.setColor(QPalette::Highlight, colors::kAccent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(role, colors::kText);
        palette.setColor(QPalette::Disabled, role, colors::kFaintText);
    }
    return palette;
}

}  // namespace

void applyTheme() {
    linkHostResources();
    QApplication::setStyle("Fusion");
    QApplication::setPalette(darkPalette());
    QApplication::setWindowIcon(QIcon(":/zizevaduv/res/LOGO.png"));

    QFont font = QApplication::font();
    font.setFamily("Inter");
    font.setPixelSize(qRound(kFontSize * DeviceUtil::screenScaleFactor()));
    QApplication::setFont(font);
}

void installTheme(QQmlEngine& engine) {
    engine.addImportPath("qrc:/");
    engine.addImageProvider("icon", new IconProvider);
}

}  // namespace zvkernel
