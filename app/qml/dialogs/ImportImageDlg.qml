import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

BasicDialog {
    id: dialog

    function accept() {
        receiver.setBaseHeight(baseHeight.value)
        receiver.setMaxHeight(maxHeight.value)
        receiver.setMeshWidth(meshWidth.value)
        receiver.setLighterOrDarker(relief.currentIndex)
        receiver.setBlur(smoothing.value)
        close()
        receiver.accept()
    }

    component Field: BasicSpinBox {
        id: field
        implicitWidth: Constants.px(180)
        to: 1000
        unit: "mm"
        onEdited: field.value = value
    }

    title: qsTr("Import Image")
    onDismissed: receiver.cancel()

    FormRow { label: qsTr("Base Height"); Field { id: baseHeight; objectName: "baseHeight"; value: 0.4; stepSize: 0.1 } }
    FormRow { label: qsTr("Maximum Height"); Field { id: maxHeight; objectName: "maxHeight"; from: 0.01; value: 2.5; stepSize: 0.1 } }
    FormRow { label: qsTr("Width"); Field { id: meshWidth; objectName: "meshWidth"; from: 1; value: 100 } }
    FormRow {
        label: qsTr("Relief")

        BasicComboBox { id: relief; objectName: "relief"; implicitWidth: Constants.px(180); model: [qsTr("Lighter is higher"), qsTr("Darker is higher")] }
    }
    FormRow { label: qsTr("Smoothing"); Field { id: smoothing; to: 100; value: 1; decimals: 0; unit: "" } }
    buttons: [
        BasicButton { objectName: "dialogCancel"; text: qsTr("Cancel"); onClicked: dialog.dismiss() },
        BasicButton { objectName: "dialogAccept"; primary: true; text: qsTr("OK"); onClicked: dialog.accept() }
    ]
}
