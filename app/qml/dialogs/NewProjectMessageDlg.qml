import QtQuick 2.15
import OrvaneDlpUI 1.0

BasicMessageDialog {
    text: qsTr("A new project is about to be opened. Do you want to save the existing project before opening it?")
    acceptText: qsTr("Yes")
    cancelText: qsTr("No")
    onAccepted: receiver.saveZV3D(true)
    onCancelled: receiver.resetPlatform()
}
