import QtQuick 2.15
import OrvaneDlpUI 1.0

BasicDialog {
    id: dialog

    title: qsTr("Model Repair")
    preferredWidth: Constants.px(400)
    onDismissed: receiver.cancel()

    Repeater {
        model: !dialog.receiver ? [] : [
            { label: qsTr("Faces"), getter: "getFacesizeAll" },
            { label: qsTr("Vertices"), getter: "getVerticessizeAll" },
            { label: qsTr("Shells"), getter: "getshellsAll" },
            { label: qsTr("Reversed faces"), getter: "getErrorNormalsAll", fault: true },
            { label: qsTr("Bad edges"), getter: "getErrorEdgesAll", fault: true },
            { label: qsTr("Holes"), getter: "getholesAll", fault: true },
            { label: qsTr("Intersecting faces"), getter: "getIntersectsAll", fault: true }
        ]

        FormRow {
            label: modelData.label

            BasicLabel {
                objectName: modelData.getter
                text: dialog.receiver[modelData.getter]()
                font: Constants.strongFont
                color: !modelData.fault ? Constants.text : text === "0" ? Constants.success : Constants.warning
            }
        }
    }
    buttons: [
        BasicButton { objectName: "dialogCancel"; text: qsTr("Cancel"); onClicked: dialog.dismiss() },
        BasicButton {
            objectName: "dialogAccept"
            primary: true
            text: qsTr("Repair")
            onClicked: {
                dialog.close()
                dialog.receiver.repairAccept()
            }
        }
    ]
}
