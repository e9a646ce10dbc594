import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// Three small dialogs that anyone may use, also over another dialog. A receiver is any object, such as
// { onAccept: () => ... }; it needs only the functions it cares about.
Item {
    id: context

    // Calls onAccept() or onCancel(); closing the question calls onDismiss().
    function ask(receiver, text) {
        question.text = text
        question.init(receiver)
    }

    // Calls onRenameAccpet(newname), or onCancel().
    function rename(receiver, name) {
        naming.begin(receiver, qsTr("Rename"), name, NaN)
    }

    // Calls onAddAccpet(newname, thickness) with the thickness in mm, or onCancel().
    function addParameter(receiver, name, thickness) {
        naming.begin(receiver, qsTr("Add"), name, parseFloat(thickness))
    }

    function reply(receiver, method, ...values) {
        if (receiver && receiver[method])
            receiver[method](...values)
    }

    BasicMessageDialog {
        id: question
        objectName: "sharedQuestion"
        acceptText: qsTr("Yes")
        cancelText: qsTr("No")
        onAccepted: context.reply(receiver, "onAccept")
        onCancelled: context.reply(receiver, "onCancel")
        onDismissed: context.reply(receiver, "onDismiss")
    }

    BasicDialog {
        id: naming

        property bool withThickness: false
        readonly property string name: nameField.text.trim()

        function begin(receiver, heading, name, thickness) {
            title = heading
            nameField.text = name
            withThickness = !isNaN(thickness)
            thicknessBox.value = thickness || 0
            init(receiver)
            nameField.selectAll()
            nameField.forceActiveFocus()
        }

        function accept() {
            close()
            if (withThickness)
                context.reply(receiver, "onAddAccpet", name, thicknessBox.value)
            else
                context.reply(receiver, "onRenameAccpet", name)
        }

        objectName: "namingDialog"
        preferredWidth: Constants.px(420)
        onDismissed: context.reply(receiver, "onCancel")

        FormRow {
            label: qsTr("Name")

            BasicTextField {
                id: nameField
                objectName: "nameField"
                Layout.preferredWidth: Constants.px(240)
                maximumLength: 60
                onAccepted: if (naming.name) naming.accept()
            }
        }
        FormRow {
            visible: naming.withThickness
            label: qsTr("Layer Thickness")

            BasicSpinBox {
                id: thicknessBox
                objectName: "thicknessField"
                Layout.preferredWidth: Constants.px(240)
                from: 0.01
                to: 0.3
                stepSize: 0.01
                decimals: 3
                unit: "mm"
                onEdited: thicknessBox.value = value
            }
        }
        buttons: [
            BasicButton { objectName: "dialogCancel"; text: qsTr("Cancel"); onClicked: naming.dismiss() },
            BasicButton { objectName: "dialogAccept"; primary: true; enabled: naming.name !== ""; text: qsTr("OK"); onClicked: naming.accept() }
        ]
    }
}
