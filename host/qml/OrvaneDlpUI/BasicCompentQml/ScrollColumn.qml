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
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    T.ScrollBar.vertical: BasicScrollBar {}

    // The height follows the column by its signal, not by a binding: a layout works out its size only when it is
    // asked, and announces a new one while the binding that asked is still running, which counts as a loop. A text
    // that starts or stops wrapping in a new language does that.
    ColumnLayout {
        id: column
        x: view.LayoutMirroring.enabled ? Constants.margin : 0  // the scroll bar's room
        width: view.width - Constants.margin
        spacing: Constants.gap
        onImplicitHeightChanged: view.contentHeight = implicitHeight
        Component.onCompleted: view.contentHeight = implicitHeight
    }
}
