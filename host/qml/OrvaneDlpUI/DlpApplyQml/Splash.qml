import QtQuick 2.15
import QtQuick.Window 2.15
import OrvaneDlpUI 1.0

// Shown while the main window loads. It appears only when that takes longer than `timeoutInterval` ms.
Window {
    id: splash

    property alias timeoutInterval: delay.interval
    property alias picture: image.source
    property alias versionText: version.text

    function dismiss() {
        delay.stop()
        hide()
    }

    x: Screen.virtualX + (Screen.width - width) / 2
    y: Screen.virtualY + (Screen.height - height) / 2
    width: Constants.px(480)
    height: Constants.px(280)
    flags: Qt.SplashScreen
    color: Constants.window

    Image { id: image; anchors.fill: parent; mipmap: true }
    BasicLabel {
        id: version
        anchors { right: parent.right; bottom: parent.bottom; margins: Constants.margin }
        color: Constants.dimText
    }
    Timer { id: delay; running: true; onTriggered: splash.show() }
}
