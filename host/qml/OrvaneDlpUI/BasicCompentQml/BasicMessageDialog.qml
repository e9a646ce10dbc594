import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// A text with up to three answers; one whose text is empty is left out. An answer closes the dialog first.
BasicDialog {
    id: dialog

    property alias text: message.text
    property string iconName: cancelText ? "question" : "info"
    property string acceptText: qsTr("OK")
    property string cancelText
    property string otherText
    default property alias extra: column.data

    signal accepted()
    signal cancelled()
    signal otherChosen()

    function answer(reply) {
        close()
        reply()
    }

    title: qsTr("Tips")
    onReturnPressed: answer(accepted)

    content: RowLayout {
        spacing: Constants.px(14)

        Icon { Layout.preferredWidth: size; Layout.preferredHeight: size; name: dialog.iconName; size: Constants.px(30); color: Constants.accentText }
        ColumnLayout {
            id: column
            spacing: Constants.px(2)

            Paragraph { id: message; objectName: "messageText"; maximumLineCount: 16; elide: Text.ElideRight }
        }
    }
    buttons: [
        BasicButton { objectName: "dialogOther"; visible: text; text: dialog.otherText; onClicked: dialog.answer(dialog.otherChosen) },
        BasicButton { objectName: "dialogCancel"; visible: text; text: dialog.cancelText; onClicked: dialog.answer(dialog.cancelled) },
        BasicButton { objectName: "dialogAccept"; primary: true; text: dialog.acceptText; onClicked: dialog.answer(dialog.accepted) }
    ]
}
