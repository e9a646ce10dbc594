import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// The root of a panel for the window's tool pop-up. Children go into a column layout.
Card {
    id: panel

    default property alias content: body.data
    property alias title: heading.text
    property bool closeVisible: true
    // Without a selected model the controls are then disabled, under a hint.
    property bool needsSelection: true
    readonly property bool usable: !needsSelection || VestaContext.obj("ModelSelector").selectedCount > 0

    signal closeRequested()

    // The height follows the column's by its signals, not by a binding: a layout works out its size only when it is
    // asked, and announces the new size while the binding that asked is still running, which counts as a loop. That
    // happens whenever a text starts or stops wrapping.
    function fitHeight() {
        implicitHeight = frame.implicitHeight + frame.y + frame.x
    }

    implicitWidth: Constants.px(248)
    Component.onCompleted: fitHeight()

    data: ColumnLayout {
        id: frame
        x: Constants.px(14)
        y: Constants.gap
        width: panel.width - 2 * x
        spacing: Constants.gap
        onImplicitHeightChanged: panel.fitHeight()
        onXChanged: panel.fitHeight()
        onYChanged: panel.fitHeight()

        SectionTitle {
            id: heading

            IconButton {
                objectName: "panelClose"
                Layout.rightMargin: -Constants.px(6)
                visible: panel.closeVisible
                iconName: "close"
                iconSize: Constants.px(16)
                onClicked: panel.closeRequested()
            }
        }
        Paragraph { visible: !panel.usable; text: qsTr("Select a model first."); color: Constants.warning }
        ColumnLayout {
            id: body
            enabled: panel.usable
            spacing: Constants.gap
        }
    }
}
