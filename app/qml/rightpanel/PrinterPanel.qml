import QtQuick 2.15
import QtQuick.Layouts 1.15
import Qt.labs.platform 1.1 as Platform
import OrvaneDlpUI 1.0

// The printers, the models and the chosen parameters.
ColumnLayout {
    id: panel

    readonly property QtObject printers: mainWindow.printerController
    readonly property QtObject supports: mainWindow.supportConfig
    readonly property QtObject models: VestaContext.obj("ModelListController")
    readonly property bool hasProfile: printers.currentProfilesIndex >= 0

    // Type 1 imports the configurations from a folder and type 2 exports them; then `receiver.selectPathOk()` goes on.
    function importTextOrExportText(receiver, type) {
        const pictures = zvkernel_io_manager.localPath(Platform.StandardPaths.writableLocation(Platform.StandardPaths.PicturesLocation))
        zvkernel_io_manager.chooseFolder(type === 1 ? qsTr("Import") : qsTr("Export"), pictures, folder => {
            for (const controller of [supports, printers])
                type === 1 ? controller.importText(folder) : controller.exportText(folder)
            if (receiver)
                receiver.selectPathOk()
        })
    }

    function openCatalogue() {
        mainWindow.requestMenuDialog(null, "AddPrinterDlg")
    }

    component Setting: RowLayout {
        property alias label: name.text
        property alias value: shown.text

        spacing: Constants.gap

        BasicLabel { id: name; color: Constants.dimText }
        NameLabel { id: shown; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; elide: Text.ElideMiddle }
    }

    spacing: Constants.px(6)

    Connections {
        target: VestaContext

        // Not sooner: this may open dialogs.
        function onWindowReady() {
            panel.printers.loadQmlPrinters()
            panel.printers.changeHeatMap("", panel.printers.currentPrinterName())
        }
    }
    Connections {
        target: panel.printers

        function onVisualPrintersChanged() {
            if (!panel.printers.hasCachePrinters())
                panel.openCatalogue()
        }

        function onSaveProfileResult(isSingle) {
            const texts = [qsTr("Resin config exported faild"), qsTr("Resin config exported successfully"),
                           qsTr("All resin configs exported successfully")]
            mainWindow.showStatusMessage(texts[isSingle] + " ", isSingle !== 0)
        }
    }

    SectionTitle {
        Layout.fillHeight: false
        iconName: "printer"
        text: qsTr("Printer")

        IconButton {
            objectName: "removePrinter"
            iconName: "minus"
            text: qsTr("Remove Printer")
            enabled: panel.printers.currentVisualIndex >= 0
            onClicked: panel.printers.removePrinter(panel.printers.visualPrinters[panel.printers.currentVisualIndex])
        }
        IconButton { objectName: "addPrinter"; iconName: "add"; text: qsTr("Add Printer"); onClicked: panel.openCatalogue() }
    }
    PrinterList {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(Math.max(contentHeight, rowHeight), 0.36 * panel.height)
    }
    Divider { Layout.topMargin: Constants.px(6) }

    SectionTitle {
        Layout.fillHeight: false
        iconName: "cube"
        text: qsTr("Model List")

        IconButton { objectName: "listOpen"; iconName: "add"; text: qsTr("Open"); onClicked: zvkernel_io_manager.qOpen() }
        IconButton {
            visible: mainWindow.buildInfo.zvcloudEnabled
            iconName: "cloud"
            text: qsTr("Create Model")
            onClicked: Qt.openUrlExternally(zvkernel_zvcloud.webUrl + "/create-model?source=6")
        }
        IconButton {
            objectName: "listDelete"
            iconName: "delete"
            text: qsTr("Delete Model")
            enabled: mainWindow.hasSelection
            onClicked: if (!mainWindow.isNotAllowDeleteModel) mainWindow.spaceManager.deleteSelections()
        }
    }
    ModelList {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    BasicCheckBox {
        objectName: "chooseAll"
        Layout.fillWidth: true
        text: qsTr("Choose All")
        enabled: mainWindow.platformModels
        checked: panel.models.isSelectAll
        onToggled: panel.models.selectAll(checked)
    }
    Divider { Layout.topMargin: Constants.px(2) }

    SectionTitle {
        Layout.fillHeight: false
        iconName: "resin"
        text: qsTr("Parameter Config")

        IconButton { objectName: "importConfig"; iconName: "import"; text: qsTr("Import"); onClicked: panel.importTextOrExportText(null, 1) }
        IconButton { objectName: "exportConfig"; iconName: "export"; text: qsTr("Export"); onClicked: panel.importTextOrExportText(null, 2) }
    }
    // As high as the settings, with or without a profile; no binding reads a layout's size, which is asked for while
    // being arranged when every text changes at once, as with a new language.
    StackLayout {
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.bottomMargin: Constants.px(4)
        currentIndex: panel.hasProfile ? 0 : 1

        ColumnLayout {
            id: settings
            spacing: Constants.gap

            Setting {
                objectName: "resinRow"
                label: qsTr("Resin Name") + ":"
                value: panel.printers.profiles[panel.printers.currentProfilesIndex] || ""
            }
            Setting {
                label: qsTr("Layer Thickness") + ":"
                value: panel.printers.thicknessLists[panel.printers.curThincknessIndex] + " mm"
            }
            Setting {
                label: qsTr("Support Name") + ":"
                value: panel.supports.visSupports[panel.supports.curSupportType] || "------"
            }
        }
        WrappedLabel {
            objectName: "noProfile"
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("No parameter configuration is selected")
            color: Constants.faintText
        }
    }
}
