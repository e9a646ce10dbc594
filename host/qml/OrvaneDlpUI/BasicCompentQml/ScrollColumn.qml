import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

// A column layout that scrolls when it is given too little height.
Flickable {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: contentHeight
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    T.ScrollBar.vertical: BasicScrollBar {}

    ColumnLayout {
        id: column
        x: view.LayoutMirroring.enabled ? Constants.margin : 0  // the scroll bar's room
        width: view.width - Constants.margin
        spacing: Constants.gap
    }
}
