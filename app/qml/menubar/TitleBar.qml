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
        anchors { left: parent.left; leftMargin: Constants.px(14) }
        height: parent.height
        spacing: Constants.gap

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: Constants.px(18)
            height: width
            sourceSize: Qt.size(width, height)
            source: mainWindow.buildInfo.softwareLogo
        }
        BasicLabel {
            readonly property int room: Constants.gap  // before the menus

            height: parent.height
            leftPadding: bar.LayoutMirroring.enabled ? room : 0
            rightPadding: bar.LayoutMirroring.enabled ? 0 : room
            text: mainWindow.buildInfo.softwareName
            font: Constants.strongFont
        }
        MainMenuBar {
            id: menus
            anchors.verticalCenter: parent.verticalCenter
            visible: mainWindow.preparing
            enabled: Constants.bMainwindowEnabled
        }
    }
    WorkFlowBar {
        id: workFlowBar

        // Measured from the side where the title begins, which is the right one in a mirrored window.
        readonly property real startLimit: leading.anchors.leftMargin + leading.width + Constants.margin
        readonly property real fromStart: Math.max(startLimit, Math.round((bar.width - width) / 2))

        x: bar.LayoutMirroring.enabled ? bar.width - width - fromStart : fromStart
        anchors.verticalCenter: parent.verticalCenter
        compact: startLimit + fullWidth > bar.width - windowButtons.width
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
