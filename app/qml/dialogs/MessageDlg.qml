import QtQuick 2.15
import OrvaneDlpUI 1.0

BasicMessageDialog {
    id: dialog

    function init(receiver) {
        initWithText(receiver, receiver ? receiver.getMessageText() : "")
    }

    function initWithText(receiver, text) {
        dialog.receiver = receiver
        dialog.text = text === "SavedTipType" ? qsTr("Saved Successfully") : qsTr(text)
        open()
    }

    cancelText: qsTr("Cancel")
    onAccepted: if (receiver) receiver.accept()
    onCancelled: if (receiver) receiver.cancel()
    onDismissed: cancelled()
}
