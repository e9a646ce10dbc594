import QtQuick 2.15
import QtQuick.Window 2.15
import OrvaneDlpUI 1.0

Rectangle {
    id: bar

    property alias taskStatus: workFlowBar.taskStatus
    readonly property alias menuBar: menus
    readonly property bool maximized: mainWindow.visibility === Window.Maximized

    function toggleMaximized() {
        maximized ? mainWindow.showNormal() : mainWindow.showMaximized()
    }

    height: Constants.px(40)
    color: Constants.titleBar

    MouseArea {
        property point grip  // where the pointer holds the window

        anchors.fill: parent
        onPressed: grip = Qt.point(mouse.x, mouse.y)
        onDoubleClicked: bar.toggleMaximized()
        onPositionChanged: {
            if (mainWindow.visibility === Window.FullScreen)
                return
            const pointer = zvkernel_device_util.cursorPosition()
            if (bar.maximized) {
                if (Math.hypot(mouse.x - grip.x, mouse.y - grip.y) < Qt.styleHints.startDragDistance)
                    return
                mainWindow.showNormal()
                grip = Qt.point(Math.min(grip.x, mainWindow.minimumWidth / 2), bar.height / 2)
            }
            mainWindow.x = pointer.x - grip.x
            mainWindow.y = Math.min(pointer.y - grip.y, mainWindow.maximumHeight - 20)
        }
    }
    Row {
        id: leading
        x: Constants.px(14)
        height: parent.height
        spacing: Constants.gap

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: Constants.px(18)
            height: width
            sourceSize: Qt.size(width, height)
            source: mainWindow.buildInfo.softwareLogo
        }
        BasicLabel { height: parent.height; rightPadding: Constants.gap; text: mainWindow.buildInfo.softwareName; font: Constants.strongFont }
        MainMenuBar {
            id: menus
            anchors.verticalCenter: parent.verticalCenter
            visible: mainWindow.preparing
            enabled: Constants.bMainwindowEnabled
        }
    }
    WorkFlowBar {
        id: workFlowBar

        readonly property real leftLimit: leading.x + leading.width + Constants.margin

        x: Math.max(leftLimit, Math.round((bar.width - width) / 2))
        anchors.verticalCenter: parent.verticalCenter
        compact: leftLimit + fullWidth > windowButtons.x
        enabled: Constants.bMainwindowEnabled
        laterStepsEnabled: mainWindow.platformModels
    }
    Row {
        id: windowButtons
        anchors.right: parent.right

        component WindowButton: IconButton {
            width: Constants.px(60)
            height: Constants.px(40)
            radius: 0
            iconSize: Constants.px(16)
        }

        WindowButton { objectName: "windowMinimize"; iconName: "minus"; onClicked: mainWindow.doMinimized() }
        WindowButton { objectName: "windowMaximize"; iconName: bar.maximized ? "restore" : "maximize"; onClicked: bar.toggleMaximized() }
        WindowButton { objectName: "windowClose"; iconName: "close"; hoverColor: Constants.danger; onClicked: mainWindow.close() }
    }
    Divider { anchors.bottom: parent.bottom; width: parent.width }
}
