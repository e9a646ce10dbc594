import QtQuick 2.15
import OrvaneDlpUI 1.0

BasicDialog {
    id: dialog

    function answer(method) {
        receiver[method]()
        close()
    }

    objectName: "adaptQuestion"
    title: qsTr("Tips")
    onClosed: receiver.clearTempModels()

    Paragraph { text: qsTr("The model is too large or too small, Scale to the fit size?") }
    buttons: [
        BasicButton { objectName: "adaptDelete"; text: qsTr("Delete model"); onClicked: dialog.answer("clearTempModels") },
        BasicButton { objectName: "adaptIgnore"; text: qsTr("Ignore"); onClicked: dialog.answer("ignoreTempModels") },
        BasicButton { objectName: "adaptAccept"; primary: true; text: qsTr("OK"); onClicked: dialog.answer("adaptTempModels") }
    ]
}
