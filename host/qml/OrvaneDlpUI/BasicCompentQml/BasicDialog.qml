import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

// A modal dialog in the middle of the window, and never larger than it. Children go into a column layout and
// `buttons` into a row at the bottom right. Size it with `preferredWidth` and `preferredHeight`.
T.Popup {
    id: dialog

    default property alias content: body.data
    property alias buttons: buttonRow.data
    property string title
    property bool closable: true
    property real preferredWidth: Constants.px(460)
    property real preferredHeight: implicitContentHeight
    property var receiver: null
    readonly property int rim: Constants.px(20)

    // The user closed the dialog with its close button or Escape, without an answer. Sent before `closed`.
    signal dismissed()
    signal returnPressed()

    // The dialog host calls this; dialogs that need more define their own.
    function init(receiver) {
        dialog.receiver = receiver
        open()
    }

    // Closes the dialog, and lets the dialog host unload it even when it was never shown.
    function finish() {
        visible ? close() : closed()
    }

    function dismiss() {
        if (!closable)
            return
        dismissed()
        close()
    }

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: Math.min(preferredWidth, parent ? parent.width - 2 * Constants.margin : Infinity)
    height: Math.min(preferredHeight, parent ? parent.height - 2 * Constants.margin : Infinity)
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose
    background: PopupFrame { radius: Constants.cardRadius }
    T.Overlay.modal: Rectangle { color: Constants.scrim }

    // Not one layout: its height would go stale when a wrapped text changes while it is being arranged. The heights
    // follow the layouts by their signals, not by bindings: a layout works out its size only when it is asked, and
    // announces the new size while the binding that asked is still running, which counts as a loop. A new language
    // does that to an open dialog whenever a text starts or stops wrapping.
    contentItem: Item {
        id: frame

        property real buttonRoom: 0

        function fitHeight() {
            buttonRoom = buttonRow.implicitHeight > 0 ? buttonRow.implicitHeight + dialog.rim : 0
            implicitHeight = body.y + body.implicitHeight + buttonRoom + dialog.rim
        }

        objectName: dialog.objectName
        focus: true
        Component.onCompleted: fitHeight()
        Keys.onEscapePressed: dialog.dismiss()
        Keys.onReturnPressed: dialog.returnPressed()
        Keys.onEnterPressed: dialog.returnPressed()

        BasicLabel {
            id: heading
            objectName: "dialogTitle"
            anchors { left: parent.left; leftMargin: dialog.rim; right: closeButton.left }
            height: Constants.px(48)
            text: dialog.title
            font: Constants.titleFont
        }
        IconButton {
            id: closeButton
            objectName: "dialogClose"
            anchors { right: parent.right; rightMargin: Constants.px(10); verticalCenter: heading.verticalCenter }
            visible: dialog.closable
            iconName: "close"
            onClicked: dialog.dismiss()
        }
        Divider { y: heading.height; width: parent.width }
        ColumnLayout {
            id: body
            x: dialog.rim
            y: heading.height + dialog.rim
            width: dialog.width - 2 * dialog.rim
            height: parent.height - y - frame.buttonRoom - dialog.rim
            spacing: Constants.margin
            onImplicitHeightChanged: frame.fitHeight()
            onYChanged: frame.fitHeight()
        }
        // The buttons keep to the right, and share the width when there is too little. No binding reads the row's
        // own size: when every text changes at once, as with a new language, it is asked for while being arranged.
        RowLayout {
            id: buttonBar

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: dialog.rim }
            spacing: 0

            Item { Layout.fillWidth: true }
            RowLayout {
                id: buttonRow
                Layout.fillWidth: false
                spacing: Constants.gap
                onImplicitHeightChanged: frame.fitHeight()
            }
        }
    }
}
