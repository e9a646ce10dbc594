import QtQuick 2.15
import QtQuick.Window 2.15
import OrvaneDlpUI 1.0

// The rim by which the frameless window is resized.
Item {
    id: rim

    readonly property int grip: Constants.px(4)

    visible: mainWindow.visibility === Window.Windowed

    Repeater {
        model: [Qt.LeftEdge, Qt.RightEdge, Qt.TopEdge, Qt.BottomEdge, Qt.RightEdge | Qt.BottomEdge]

        MouseArea {
            readonly property bool sideways: modelData & (Qt.LeftEdge | Qt.RightEdge)
            readonly property bool upDown: modelData & (Qt.TopEdge | Qt.BottomEdge)

            x: modelData & Qt.RightEdge ? rim.width - width : 0
            y: modelData & Qt.BottomEdge ? rim.height - height : 0
            width: !sideways ? rim.width : upDown ? 2 * rim.grip : rim.grip
            height: !upDown ? rim.height : sideways ? 2 * rim.grip : rim.grip
            cursorShape: !sideways ? Qt.SizeVerCursor : upDown ? Qt.SizeFDiagCursor : Qt.SizeHorCursor
            onPressed: mainWindow.startSystemResize(modelData)
        }
    }
}
