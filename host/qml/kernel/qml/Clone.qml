import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

ToolPanel {
    title: qsTr("Clone")

    FormRow {
        label: qsTr("Copies")

        BasicSpinBox { id: copies; objectName: "cloneCount"; from: 1; to: 99; decimals: 0; value: 1; onEdited: copies.value = value }
    }
    BasicButton {
        objectName: "cloneStart"
        Layout.fillWidth: true
        Layout.topMargin: Constants.px(4)
        primary: true
        text: qsTr("Clone")
        onClicked: VestaContext.obj("Command.ClonePanel").clone(copies.value)
    }
}
