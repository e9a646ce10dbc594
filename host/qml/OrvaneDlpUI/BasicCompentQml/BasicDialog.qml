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
    property real preferredHeight: frame.implicitHeight
    property var receiver: null

    // The user closed the dialog with its close button or Escape, without an answer. Sent before `closed`.
    signal dismissed()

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

    contentItem: ColumnLayout {
        id: frame

        objectName: dialog.objectName
        spacing: 0
        focus: true
        Keys.onEscapePressed: dialog.dismiss()

        RowLayout {
            Layout.leftMargin: Constants.px(20)
            Layout.rightMargin: Constants.px(10)

            BasicLabel {
                Layout.fillWidth: true
                Layout.preferredHeight: Constants.px(48)
                text: dialog.title
                font: Constants.titleFont
            }
            IconButton { objectName: "dialogClose"; visible: dialog.closable; iconName: "close"; onClicked: dialog.dismiss() }
        }
        Divider {}
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumHeight: Number.POSITIVE_INFINITY
            Layout.margins: Constants.px(20)
            spacing: Constants.margin
        }
        RowLayout {
            id: buttonRow
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.margins: Constants.px(20)
            Layout.topMargin: 0
            visible: children.length > 0
            spacing: Constants.gap
        }
    }
}
