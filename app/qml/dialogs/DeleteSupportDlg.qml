import QtQuick 2.15
import OrvaneDlpUI 1.0

// Asks before the host deletes supports that cannot be brought back.
BasicMessageDialog {
    id: dialog

    text: qsTr("Delete Support?Support can't be restored")
    cancelText: qsTr("Cancel")
    onAccepted: if (receiver) receiver.deleteSupports()
    onCancelled: if (receiver) receiver.cancelDeleteSupports()
    onDismissed: cancelled()
}
