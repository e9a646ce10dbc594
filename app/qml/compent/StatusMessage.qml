import QtQuick 2.15
import OrvaneDlpUI 1.0

// Reports a result, with an optional link under it.
BasicMessageDialog {
    id: message

    property alias linkText: link.text

    signal linkAccepted()

    objectName: "statusMessage"
    preferredWidth: Constants.px(500)
    acceptText: qsTr("Close")

    LinkButton {
        id: link
        objectName: "statusLink"
        visible: text
        onClicked: message.answer(message.linkAccepted)
    }
}
