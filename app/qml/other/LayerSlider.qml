import QtQuick 2.15
import OrvaneDlpUI 1.0

// Cuts the view of the models from above and from below.
Item {
    id: control

    readonly property QtObject provider: VestaContext.obj("Command.ZsliderProvider")

    function stepTop(direction) {
        slider.second.value += direction * slider.stepSize
        provider.setTopCurrentLayer(slider.second.value)
    }

    function showAll() {
        slider.to = provider.layers
        slider.setValues(0, provider.layers)
    }

    width: Constants.px(124)
    Component.onCompleted: showAll()

    Connections {
        target: control.provider

        function onLayersChanged() { control.showAll() }
    }
    BasicRangeSlider {
        id: slider
        objectName: "layerSlider"
        anchors { right: parent.right; rightMargin: Constants.px(50) }
        height: parent.height
        orientation: Qt.Vertical
        stepSize: Number(control.provider.layerHeight.toFixed(3))
        snapMode: BasicRangeSlider.SnapAlways
        first.onMoved: control.provider.setBottomCurrentLayer(first.value)
        second.onMoved: control.provider.setTopCurrentLayer(second.value)
        // The slider takes the focus on a press, whatever its policy.
        onActiveFocusChanged: if (activeFocus) Qt.callLater(mainWindow.focusMainGLItem)
    }
    Repeater {
        model: [slider.first, slider.second]

        BasicLabel {
            anchors { left: slider.right; leftMargin: Constants.px(2) }
            y: modelData.handle.y
            height: modelData.handle.height
            visible: index === 1 || slider.first.handle.y - slider.second.handle.y > height
            text: modelData.value.toFixed(2)
            font: Constants.smallFont
            color: Constants.dimText
        }
    }
}
