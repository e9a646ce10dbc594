import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

// The five steps from model to print. `taskStatus` is the current one, from 0.
Row {
    id: bar

    property int taskStatus: 0
    property bool laterStepsEnabled: true
    // Only the current step then shows its name.
    property bool compact: false
    readonly property var names: [qsTr("Prepare"), qsTr("Parameters"), qsTr("Supports"), qsTr("Layout"), qsTr("Export")]
    readonly property real fullWidth: metrics.advanceWidth + names.length * Constants.px(56)

    TextMetrics { id: metrics; font: Constants.strongFont; text: bar.names.join("") }
    Repeater {
        model: 5

        Row {
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: index > 0
                width: Constants.px(14)
                height: Constants.line
                color: index <= bar.taskStatus ? Constants.accent : Constants.border
            }
            T.Button {
                id: step

                readonly property bool current: index === bar.taskStatus
                readonly property bool done: index < bar.taskStatus

                objectName: "step" + index
                width: contentItem.implicitWidth + leftPadding + rightPadding
                height: Constants.controlHeight
                horizontalPadding: Constants.gap
                verticalPadding: Constants.px(5)
                enabled: index === 0 || bar.laterStepsEnabled
                opacity: enabled ? 1 : 0.55
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                onClicked: bar.taskStatus = index

                background: Rectangle { visible: step.enabled && step.hovered; radius: height / 2; color: Constants.hover }
                contentItem: Row {
                    spacing: Constants.px(7)

                    Rectangle {
                        width: Constants.px(18)
                        height: width
                        radius: width / 2
                        color: step.current ? Constants.accent : step.done ? Constants.accentWash : Constants.control

                        BasicLabel {
                            anchors.centerIn: parent
                            visible: !step.done
                            text: index + 1
                            font: Constants.smallFont
                            color: step.current ? Constants.textOnAccent : Constants.dimText
                        }
                        Icon { anchors.centerIn: parent; visible: step.done; name: "check"; size: Constants.px(12); color: Constants.accentText }
                    }
                    BasicLabel {
                        height: Constants.px(18)
                        visible: step.current || !bar.compact
                        text: bar.names[index]
                        font: Constants.strongFont
                        color: step.current ? Constants.text : Constants.dimText
                    }
                }
            }
        }
    }
}
