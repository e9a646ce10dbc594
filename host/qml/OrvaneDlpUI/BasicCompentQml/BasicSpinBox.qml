import QtQuick 2.15
import OrvaneDlpUI 1.0

// A number with a unit. It only shows `value`: bind that, and write back in `onEdited`, which carries the typed or
// stepped number, rounded and within the range. A value that is not written back reverts.
BasicTextField {
    id: box

    property real value: 0
    property real from: 0
    property real to: 100
    property real stepSize: 1
    property int decimals: 2
    property string unit
    readonly property string shown: (Number(value.toFixed(decimals)) || 0).toFixed(decimals)  // never "-0.00"

    signal edited(real value)

    function propose(number) {
        const allowed = Number(Math.min(to, Math.max(from, number)).toFixed(decimals))
        if (!isNaN(allowed) && allowed !== Number(shown))
            edited(allowed)
        text = shown
    }

    function typed() {
        return parseFloat(text.replace(",", "."))
    }

    function step(direction) {
        propose(typed() + direction * stepSize)
    }

    implicitWidth: Constants.px(120)
    endPadding: (LayoutMirroring.enabled ? unitLabel.x + unitLabel.width : width - unitLabel.x) + Constants.px(2)
    validator: RegularExpressionValidator { regularExpression: /-?\d*[.,]?\d*/ }
    inputMethodHints: Qt.ImhFormattedNumbersOnly

    onShownChanged: text = shown
    onEditingFinished: text === shown || propose(typed())
    onActiveFocusChanged: if (activeFocus) Qt.callLater(selectAll)
    Keys.onUpPressed: step(1)
    Keys.onDownPressed: step(-1)
    Keys.onEscapePressed: { text = shown; event.accepted = false }
    Component.onCompleted: text = shown

    BasicLabel {
        id: unitLabel
        anchors { right: steppers.left; verticalCenter: parent.verticalCenter }
        text: box.unit
        font: Constants.smallFont
        color: Constants.dimText
    }
    Column {
        id: steppers
        anchors { right: parent.right; rightMargin: Constants.px(2); verticalCenter: parent.verticalCenter }

        Repeater {
            model: [1, -1]

            IconButton {
                width: Constants.px(16)
                height: Constants.px(11)
                radius: Constants.px(3)
                iconName: modelData > 0 ? "chevron-up" : "chevron-down"
                iconSize: Constants.px(12)
                autoRepeat: true
                onClicked: box.step(modelData)
            }
        }
    }
}
