import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// Edits the number `key` of the support parameters. `alsoKeys` take the same value.
FormRow {
    id: row

    readonly property QtObject para: VestaContext.obj("Command.SupportPara")
    property string key
    property var alsoKeys: []
    property alias from: box.from
    property alias to: box.to
    property alias stepSize: box.stepSize
    property alias decimals: box.decimals
    property string unit: "mm"
    property alias value: box.value

    signal edited(real value)

    BasicSpinBox {
        id: box
        objectName: row.key
        // Narrower where a long label needs the room.
        Layout.fillWidth: true
        Layout.minimumWidth: Constants.px(96)
        Layout.maximumWidth: implicitWidth
        value: row.para ? row.para[row.key] : 0
        stepSize: 0.1
        decimals: 2
        unit: row.unit
        onEdited: {
            if (!row.para)
                return
            for (const key of [row.key, ...row.alsoKeys])
                row.para[key] = value
            row.edited(value)
        }
    }
}
