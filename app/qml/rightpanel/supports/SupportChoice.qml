import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// Chooses the number `key` of the support parameters among `choices`, by index.
FormRow {
    id: row

    readonly property QtObject para: VestaContext.obj("Command.SupportPara")
    property string key
    property alias choices: box.model
    readonly property int index: box.currentIndex

    signal chosen(int index)

    BasicComboBox {
        id: box
        objectName: row.key
        // Narrower where a long label needs the room.
        Layout.fillWidth: true
        Layout.minimumWidth: Constants.px(96)
        Layout.maximumWidth: implicitWidth
        currentIndex: (model, row.para ? Number(row.para[row.key]) : 0)
        onActivated: {
            if (row.para)
                row.para[row.key] = index
            row.chosen(index)
        }
    }
}
