import QtQuick 2.15
import OrvaneDlpUI 1.0

// Edits the number `key` of the resin parameters, shown times `factor`.
FormRow {
    id: row

    readonly property QtObject para: VestaContext.obj("PrinterController.SlicerPara")
    property string key
    property real factor: 1
    property alias stepSize: box.stepSize
    property alias decimals: box.decimals
    property alias unit: box.unit

    signal edited(real value)

    BasicSpinBox {
        id: box
        objectName: row.key
        value: row.para[row.key] * row.factor
        from: row.para[row.key + "Min"] * row.factor
        to: row.para[row.key + "Max"] * row.factor
        decimals: 0
        opacity: enabled ? 1 : 0.7  // the values are there to be read without "Edit" too
        onEdited: {
            row.para[row.key] = value / row.factor
            row.edited(value)
        }
    }
}
