import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

// Shows the running job, and keeps the window disabled meanwhile. It floats above dialogs, so that "Cancel" can
// always be reached.
T.Popup {
    id: bar

    property QtObject executor: null

    function isQuietJob() {
        return !executor.showsProgress() || ["LoginJob", "AutoSaveJob"].includes(executor.getName())
    }

    function enableWindow(enabled) {
        Constants.bMainwindowEnabled = enabled
        Constants.bLeftToolBarEnabled = enabled
    }

    objectName: "jobStatusBar"
    parent: T.Overlay.overlay
    x: glItem.x + Math.round((glItem.width - width) / 2)
    y: mainWindow.height - height - Constants.px(28)
    z: 100
    width: Constants.px(420)
    height: Constants.px(64)
    horizontalPadding: Constants.px(16)
    closePolicy: T.Popup.NoAutoClose
    background: PopupFrame { radius: Constants.cardRadius }

    contentItem: RowLayout {
        spacing: Constants.px(16)

        ColumnLayout {
            spacing: Constants.gap

            RowLayout {
                BasicLabel { id: description; Layout.fillWidth: true }
                BasicLabel { text: Math.round(progress.value) + " %"; color: Constants.dimText }
            }
            BasicProgressBar { id: progress; objectName: "jobProgress"; Layout.fillWidth: true }
        }
        BasicButton { objectName: "jobCancel"; focusPolicy: Qt.NoFocus; text: qsTr("Cancel"); onClicked: bar.executor.stop() }
    }

    Connections {
        target: bar.executor

        function onJobStart(details) {
            if (bar.isQuietJob())
                return
            description.text = details
            progress.value = 0
            bar.open()
            bar.enableWindow(false)
        }

        function onJobProgress(r) {
            progress.value = r * 100
        }

        function onJobEnd() {
            bar.enableWindow(true)
        }

        function onJobsEnd() {
            bar.close()
            bar.executor.stop()
            bar.enableWindow(true)
            const supportWorkFlow = VestaContext.obj("Command.SupportWorkFlow")
            if (supportWorkFlow)
                supportWorkFlow.setIsOnePiecePrintType(false)
        }
    }
}
