import QtQuick 2.15
import OrvaneDlpUI 1.0

BasicMessageDialog {
    id: dialog

    function init(receiver) {
        dialog.receiver = receiver
        text = receiver ? receiver.getMessageText() : ""
        open()
    }

    function initWithText(receiver, text) {
        dialog.receiver = receiver
        dialog.text = qsTr(text)
        cancelText = qsTr("Skip")
        open()
    }

    onAccepted: if (receiver) receiver.accept()
    onCancelled: if (receiver) receiver.skiped()
}
