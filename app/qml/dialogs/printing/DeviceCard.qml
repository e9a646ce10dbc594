import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0
import com.zvsw.RidodOvezad3A 1.0

// A row of `qPrintParam`: what a printer is doing, and the commands that suit it.
Rectangle {
    id: card

    readonly property int now: model.curState
    readonly property bool paused: now === TransAndPrintState.PRINT_PAUSE_STATE || now === TransAndPrintState.TRANS_PAUSE_STATE
    readonly property bool running: now === TransAndPrintState.PRINTING_STATE || now === TransAndPrintState.TRANSING_STATE
    readonly property bool active: model.hasUpload || model.printing

    function clock(seconds) {
        const twoDigits = value => String(Math.floor(value)).padStart(2, "0")
        return Math.floor(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60)
    }

    function pauseOrContinue() {
        if (model.printing) qPrintParam.pausePrint(model.deviceDN)
        else if (paused) qPrintParam.resumeUpload(model.deviceDN)
        else qPrintParam.pauseUpload(model.deviceDN)
    }

    function stop() {
        const number = model.deviceDN
        if (model.hasUpload) qPrintParam.cancelUpload(number)
        else dialogContext.ask({ onAccept: () => qPrintParam.stopPrint(number) }, qsTr("Stop the print? It cannot be continued."))
    }

    implicitHeight: content.implicitHeight + 2 * content.y
    radius: Constants.cardRadius
    color: Constants.window
    border.width: Constants.line
    border.color: Constants.divider

    ColumnLayout {
        id: content
        x: Constants.px(16)
        y: Constants.px(14)
        width: parent.width - 2 * x
        spacing: Constants.margin

        RowLayout {
            spacing: Constants.margin

            Icon { Layout.preferredWidth: size; Layout.preferredHeight: size; name: "printer"; size: Constants.px(30); color: Constants.dimText }
            ColumnLayout {
                spacing: Constants.px(2)

                NameLabel { Layout.fillWidth: true; text: model.deviceName; font: Constants.titleFont }
                NameLabel { Layout.fillWidth: true; text: model.deviceIP + "  ·  " + model.deviceDN; font: Constants.smallFont; color: Constants.dimText }
            }
            StateLabel { font: Constants.strongFont }
            PasswordField {
                objectName: "controlPassword" + index
                implicitWidth: Constants.px(150)
                visible: model.takesCommands
                token: model.curToken
                onEntered: qPrintParam.setWifiToken(model.deviceDN, token)
            }
        }
        RowLayout {
            spacing: Constants.gap

            ColumnLayout {
                Layout.rightMargin: Constants.gap
                spacing: Constants.px(7)

                // Anchored rather than laid out: the progress changes its width at every report, and a layout would
                // follow only while the next frame is being made, which then asks for one more.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: file.implicitHeight

                    NameLabel {
                        id: file
                        objectName: "printFile" + index
                        anchors { left: parent.left; right: progress.visible ? progress.left : parent.right }
                        anchors.rightMargin: progress.visible ? Constants.gap : 0
                        elide: Text.ElideMiddle
                        text: model.hasUpload ? qsTr("Sending") : model.printing ? model.printFile : model.deliveredFile || qsTr("No file has been sent yet")
                        color: card.active || model.deliveredFile ? Constants.text : Constants.faintText
                    }
                    BasicLabel {
                        id: progress
                        objectName: "printProgress" + index
                        anchors.right: parent.right
                        visible: card.active
                        text: model.hasUpload ? model.curProgress + "%"
                                              : qsTr("Layer %1 of %2, %3 left").arg(model.printLayer).arg(model.printLayers).arg(card.clock(model.secondsLeft))
                        color: Constants.dimText
                    }
                }
                BasicProgressBar {
                    Layout.fillWidth: true
                    visible: card.active
                    value: model.hasUpload ? model.curProgress : 100 * model.printLayer / Math.max(1, model.printLayers)
                }
            }
            BasicButton {
                objectName: "startPrint" + index
                visible: model.takesCommands && !card.active
                enabled: model.canStartPrint
                primary: true
                iconName: "play"
                text: qsTr("Start")
                onClicked: qPrintParam.startPrint(model.deviceDN)
            }
            BasicButton {
                objectName: "pausePrint" + index
                leastWidth: Constants.px(108)
                visible: model.takesCommands && card.active
                enabled: card.paused || card.running
                iconName: card.paused ? "play" : "pause"
                text: card.paused ? qsTr("Continue") : qsTr("Pause")
                onClicked: card.pauseOrContinue()
            }
            BasicButton { objectName: "stopPrint" + index; visible: card.active; iconName: "stop"; text: qsTr("Stop"); onClicked: card.stop() }
        }
    }
}
