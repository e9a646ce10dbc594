import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0
import "../compent"
import "onepiece"

// Takes the models on the platform through parameters, supports, layout and slicing with one button. It does no
// work itself: it moves the window from step to step and waits for each step's end.
BasicDialog {
    id: dialog

    readonly property QtObject workFlow: VestaContext.obj("Command.SupportWorkFlow")
    readonly property QtObject executor: zvkernel_job_executor
    property QtObject layoutPanel: null
    property bool usesupport: true
    property bool useplatform: true
    property bool start: false
    property bool autoSupportcomplete: false
    property bool autoLayoutcomplete: false
    property real selectProgress: 0
    property real supportProgress: 0
    property real platformProgress: 0
    property real exportProgress: 0
    property string failure: ""  // the last reason a job gave for failing
    property bool done: false
    property string picture: "sliders"
    property string stepText: qsTranslate("SlicerParamCfgPage", "Select Param")

    // Takes a text marked with QT_TRANSLATE_NOOP in the context below, so that the sheets hold it.
    function show(text, icon) {
        stepText = qsTranslate("SlicerParamCfgPage", text)
        picture = icon
    }
    function arrange() {
        dialog.layoutPanel.autoLayout(0)
        platformProgress = 0.5
        show(QT_TRANSLATE_NOOP("SlicerParamCfgPage", "Auto Layout...."), "layout")
        mainWindow.curState = WorkFlow.Layout
    }
    function slice() {
        exportProgress = 0.25
        show(QT_TRANSLATE_NOOP("SlicerParamCfgPage", "Slice...."), "layers")
    }
    function saveSliceFile() {
        if (mainWindow.sliceEnabled)
            mainWindow.sliceFlow.saveSlicerFile(true)
    }
    function begin() {
        mainWindow.bisonepiceprint = true
        mainWindow.curState = WorkFlow.Parameters
        start = true
        selectProgress = 1
        layoutPanel = VestaContext.obj("Command.LayoutPanel")
        pacer.start()
        show(QT_TRANSLATE_NOOP("SlicerParamCfgPage", "Select Param...."), "sliders")
    }
    function quit() {
        mainWindow.bisonepiceprint = false
        dialog.executor.stop()
        if (dialog.workFlow)
            dialog.workFlow.setIsOnePiecePrintType(false)
        dialog.finish()
    }
    function step() {
        switch (mainWindow.curState) {
        case WorkFlow.Parameters:
            if (usesupport) {
                dialog.workFlow.setIsOnePiecePrintType(true)
                mainWindow.curState = WorkFlow.Supports
                supportProgress = 0.5
                show(QT_TRANSLATE_NOOP("SlicerParamCfgPage", "Add Support...."), "support")
                pacer.stop()
            } else if (useplatform) {
                autoLayoutcomplete = false
                supportProgress = 1
                arrange()
            } else {
                slice()
                mainWindow.curState = WorkFlow.Export
            }
            break
        case WorkFlow.Supports:
            if (!autoSupportcomplete)
                break
            autoSupportcomplete = false
            if (useplatform) {
                arrange()
            } else {
                slice()
                saveSliceFile()
                pacer.stop()
            }
            break
        case WorkFlow.Layout:
            if (!autoLayoutcomplete)
                break
            autoLayoutcomplete = false
            platformProgress = 1
            slice()
            mainWindow.curState = WorkFlow.Export
            break
        case WorkFlow.Export:
            saveSliceFile()
            pacer.stop()
            break
        }
    }

    objectName: "onePiecePrintDialog"
    title: qsTr("One Pice Print")
    preferredWidth: Constants.px(370) * screenRatio
    preferredHeight: Constants.px(570) * screenRatio
    onClosed: mainWindow.bisonepiceprint = false

    Timer {
        id: pacer
        interval: 4000
        repeat: true
        onTriggered: dialog.step()
    }
    Connections {
        target: dialog.workFlow
        ignoreUnknownSignals: true

        function onSetSuccess() {
            dialog.autoSupportcomplete = true
            dialog.autoLayoutcomplete = false
            dialog.supportProgress = 1
            pacer.restart()
        }
    }
    Connections {
        target: dialog.start ? dialog.executor : null

        function onJobsStart() {
            if (dialog.executor.getName() === "SliceJob")
                dialog.show(QT_TRANSLATE_NOOP("SlicerParamCfgPage", "Exporter...."), "export")
        }
        function onJobStart() {
            if (dialog.executor.getName() === "SliceJob")
                dialog.show(QT_TRANSLATE_NOOP("SlicerParamCfgPage", "Exporter...."), "export")
        }
        function onJobFailed(message) { dialog.failure = message }
        function onJobEnd() {
            const name = dialog.executor.getName()
            if (name === "qzvutil::Nest2DJobEx")
                dialog.autoLayoutcomplete = true
            if (name === "SliceJob" && dialog.executor.succeeded())
                dialog.exportProgress = 0.5
            if ((name === "SliceJob" || name === "ZVDLPExporter") && !dialog.executor.succeeded()) {
                // Stopped jobs give no reason; the user still learns that nothing was saved.
                dialog.stepText = dialog.failure || qsTr("The slice file was not saved.")
                dialog.picture = "warning"
                pacer.stop()
            }
            if (name === "ZVDLPExporter" && dialog.executor.succeeded()) {
                dialog.show(QT_TRANSLATE_NOOP("SlicerParamCfgPage", "Exporter Complete!"), "check")
                dialog.done = true
                dialog.exportProgress = 1
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Constants.px(35)

        Row {
            id: steps
            // Once started, each step that is left out is hidden and widens the gaps, and both together shift the row.
            readonly property int leftOut: dialog.start ? (dialog.usesupport ? 0 : 1) + (dialog.useplatform ? 0 : 1) : 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: leftOut === 2 ? Constants.px(45) : 0
            spacing: Constants.px(10 + leftOut * 45)

            StepButton { objectName: "stepSelect"; iconName: "sliders"; progress: dialog.selectProgress; duration: 4000; enabled: false }
            StepButton {
                objectName: "stepSupport"
                iconName: "support"
                visible: !dialog.start || dialog.usesupport
                progress: dialog.supportProgress
                duration: 2000
                checked: dialog.usesupport
                enabled: !dialog.start
                onClicked: dialog.usesupport = !dialog.usesupport
            }
            StepButton {
                objectName: "stepPlatform"
                iconName: "layout"
                visible: !dialog.start || dialog.useplatform
                progress: dialog.platformProgress
                duration: 4000
                checked: dialog.useplatform
                enabled: !dialog.start
                onClicked: dialog.useplatform = !dialog.useplatform
            }
            StepButton { objectName: "stepExport"; iconName: "export"; progress: dialog.exportProgress; duration: 4000; enabled: false }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true  // square where there is room; it gives way to a long reason for a failure
        Layout.preferredHeight: width
        Layout.maximumWidth: dialog.width - Constants.px(20)
        Layout.alignment: Qt.AlignHCenter

        Icon {
            anchors.centerIn: parent
            name: dialog.picture
            size: Math.round(parent.width / 3)
            color: Constants.accent
        }
    }
    BasicLabel {
        objectName: "onePieceStep"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: dialog.stepText
    }
    BasicButton {
        objectName: "onePieceStart"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: Constants.px(125)
        implicitHeight: Constants.px(28)
        primary: !dialog.start
        visible: !dialog.done
        text: dialog.start ? qsTr("Cancel") : qsTr("Start")
        onClicked: dialog.start ? dialog.quit() : dialog.begin()
    }
}
