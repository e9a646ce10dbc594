import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// The greys of a layer's edge pixels.
RowLayout {
    id: range

    readonly property QtObject para: VestaContext.obj("PrinterController.SlicerPara")
    readonly property int low: para.antiAliasingMinValue
    readonly property int high: para.antiAliasingMaxValue

    function showValues() {
        slider.setValues(low, high)
    }

    function release(key, value, step, limit, other) {
        const grey = Math.round(value)
        para[key] = grey === other || grey === limit ? grey + step : grey
        showValues()
    }

    component GreyField: BasicTextField {
        property QtObject para
        property string key

        objectName: key
        implicitWidth: Constants.px(52)
        horizontalAlignment: Text.AlignHCenter
        text: para[key]
        validator: RegularExpressionValidator { regularExpression: /\d{0,4}(\.\d{0,2})?/ }
        onEditingFinished: {
            if (!isNaN(parseFloat(text)))
                para[key] = parseFloat(text)
            text = Qt.binding(() => para[key])
        }
    }

    spacing: Constants.gap
    onLowChanged: showValues()
    onHighChanged: showValues()
    Component.onCompleted: showValues()

    GreyField { para: range.para; key: "antiAliasingMinValue" }
    BasicRangeSlider {
        id: slider
        objectName: "grayRange"
        Layout.fillWidth: true
        implicitWidth: Constants.px(120)
        from: 1
        to: 255
        first.onPressedChanged: if (!first.pressed) range.release("antiAliasingMinValue", first.value, -1, to, range.high)
        second.onPressedChanged: if (!second.pressed) range.release("antiAliasingMaxValue", second.value, 1, from, range.low)
    }
    GreyField { para: range.para; key: "antiAliasingMaxValue" }
}
