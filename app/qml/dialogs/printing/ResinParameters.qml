import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// The parameters of the current resin profile.
ColumnLayout {
    id: form

    readonly property QtObject para: VestaContext.obj("PrinterController.SlicerPara")
    readonly property var blurSizes: [1, 2, 3, 4, 5, 7, 9, 11, 13, 15]

    component Shrinkage: ParameterRow { factor: 100; stepSize: 0.1; decimals: 2; unit: "%" }
    component Heading: SectionTitle { Layout.topMargin: Constants.px(6) }
    component Switch: BasicCheckBox {
        readonly property QtObject para: VestaContext.obj("PrinterController.SlicerPara")
        property string key

        objectName: key
        Layout.fillWidth: true
        checked: para[key]
        onToggled: para[key] = checked
    }

    spacing: Constants.px(6)

    SectionTitle { text: qsTr("Global settings") }
    ParameterRow {
        label: qsTr("Exposure Time")
        key: "exposureTime"
        stepSize: form.para.wholeSeconds ? 1 : 0.1
        decimals: form.para.wholeSeconds ? 0 : 1
        unit: "s"
    }
    ParameterRow { label: qsTr("Rising Height"); key: "firstLiftDistance"; unit: "mm" }
    ParameterRow { label: qsTr("Motor Speed"); key: "liftingSpeed"; stepSize: 60; unit: "mm/min" }
    ParameterRow { label: qsTr("Light-off Delay"); key: "lightOffDelay"; unit: "s" }

    Heading { text: qsTr("Bottom part") }
    ParameterRow { label: qsTr("Initial Exposure"); key: "firstExposureTime"; unit: "s" }
    ParameterRow { label: qsTr("Bottom Layer Count"); key: "firstLayerCount" }

    ColumnLayout {
        visible: form.para.bufferEnabled
        spacing: form.spacing

        Heading { text: qsTr("Cushion layer") }
        ParameterRow { label: qsTr("Cushion layer height"); key: "bufferHeight"; unit: "mm" }
        ParameterRow { label: qsTr("Cushion layer Motor Speed"); key: "bufferSpeed"; stepSize: 60; unit: "mm/min" }
        ParameterRow { label: qsTr("Cushion layer Turn off Delay"); key: "bufferDelay"; unit: "s" }
    }

    Heading { text: qsTr("Advance settings") }
    Shrinkage { label: qsTr("X-axis Shrinkage Compensation"); key: "xAxisShrinkage" }
    Shrinkage { label: qsTr("Y-axis Shrinkage Compensation"); key: "yAxisShrinkage" }
    Shrinkage { label: qsTr("Z-axis Shrinkage Compensation"); key: "zAxisShrinkage" }
    ParameterRow { label: qsTr("XY-axis Contour Compensation"); key: "xyAxisShrinkage"; stepSize: 0.001; decimals: 3 }
    Switch { text: qsTr("Enable Z-axis Penetration Compensation"); key: "zAxisPenetration" }
    ParameterRow {
        label: qsTr("Z-axis Penetration Compensation")
        key: "zAxisPenetrationValue"
        enabled: form.para.zAxisPenetration
        onEdited: if (value === 0) para.zAxisPenetration = false
    }
    Switch {
        visible: para.antiAliasingVisible
        text: qsTr("Enable Anti-aliasing")
        key: "antiAliasing"
        onToggled: {
            if (!checked) {
                para.antiAliasingMinValue = 1
                para.antiAliasingMaxValue = 255
            }
        }
    }
    FormRow {
        visible: form.para.antiAliasingVisible
        enabled: form.para.antiAliasing
        label: qsTr("Gray Value Range")

        GrayRange { Layout.fillWidth: false }
    }
    Switch { visible: para.grayValueRangeVisible; enabled: para.antiAliasing; text: qsTr("Image Blur"); key: "grayValueRange" }
    FormRow {
        visible: form.para.grayValueRangeVisible
        enabled: form.para.antiAliasing && form.para.grayValueRange
        label: qsTr("Image Blurred Pixels")

        BasicComboBox {
            objectName: "grayValueRangeValue"
            model: form.blurSizes
            displayText: form.para.grayValueRangeValue
            currentIndex: form.blurSizes.indexOf(form.para.grayValueRangeValue)
            onActivated: form.para.grayValueRangeValue = form.blurSizes[index]
        }
    }
    Switch { visible: para.gpuAccelerationVisible; text: qsTr("GPU Acceleration"); key: "gpuAcceleration" }
    ParameterRow { visible: false; key: "avalue"; stepSize: 0.01; decimals: 3 }
    ParameterRow { visible: false; key: "bvalue"; stepSize: 0.01; decimals: 3 }
}
