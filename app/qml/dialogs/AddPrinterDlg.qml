import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0
import "printing"

// The printer catalogue. It stays until the user has a printer.
BasicDialog {
    id: dialog

    readonly property QtObject printers: mainWindow.printerController
    readonly property bool custom: mainWindow.buildInfo.customPrinterList.length > 0
    readonly property bool customSeries: custom && mainWindow.buildInfo.customPrinterTypeName !== ""
    property int series: 0

    function filter(name) {
        printers.filterPrinters("serial=" + (custom || series === 1 ? "RQ" : "Vesta") + "|name=" + (name.trim() || "*"))
    }

    // Languages put the make before or after the word for a series.
    function seriesName(make) {
        return qsTr("%1 %2", "a make of printer, then the word Series").arg(make).arg(qsTr("Series"))
    }

    function clearSearch() {
        search.clear()
        filter("")
    }

    function init() {
        filter("1")
        filter("")
        open()
    }

    objectName: "addPrinterDialog"
    title: qsTr("Add Printer")
    preferredWidth: Constants.px(1200)
    preferredHeight: Constants.px(742)
    closable: printers.visualPrinters.length > 0

    Connections {
        target: dialog.printers

        // Whether from a card, or with a project.
        function onVisualPrintersChanged() { if (dialog.printers.hasCachePrinters()) dialog.close() }
    }
    RowLayout {
        spacing: Constants.px(20)

        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: Constants.px(130)
            spacing: Constants.px(4)

            Repeater {
                model: dialog.customSeries ? [mainWindow.buildInfo.customPrinterTypeName]
                                           : ["VESTA", "KX"].map(make => dialog.seriesName(make))

                BasicTabButton {
                    objectName: "series" + index
                    Layout.fillWidth: true
                    alignment: Text.AlignLeft
                    text: modelData
                    selected: dialog.series === index
                    onClicked: {
                        dialog.series = index
                        dialog.clearSearch()
                    }
                }
            }
            Spacer { vertical: true }
        }
        Divider { vertical: true }
        ColumnLayout {
            spacing: Constants.px(16)

            RowLayout {
                spacing: Constants.gap

                BasicTextField {
                    id: search
                    objectName: "printerSearch"
                    implicitWidth: Constants.px(300)
                    endPadding: Constants.controlHeight
                    placeholderText: qsTr("Printer Name")
                    onAccepted: dialog.filter(text)

                    IconButton { anchors.right: parent.right; visible: search.length > 0; iconName: "close"; iconSize: Constants.px(14); onClicked: dialog.clearSearch() }
                }
                BasicButton {
                    implicitHeight: Constants.controlHeight
                    iconName: "search"
                    text: qsTr("Search")
                    enabled: search.text.trim() !== ""
                    onClicked: dialog.filter(search.text)
                }
            }
            ScrollColumn {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Flow {
                    Layout.fillWidth: true
                    spacing: Constants.px(20)

                    Repeater {
                        model: dialog.printers.printerLists
                        PrinterCard { name: modelData; roomForScreens: dialog.printers.printerLists2.length > 0 }
                    }
                    Repeater { model: dialog.printers.printerLists2; PrinterCard { name: modelData; withScreens: true } }
                }
                BasicLabel {
                    visible: dialog.printers.printerLists.length + dialog.printers.printerLists2.length === 0
                    text: qsTr("No printer of this series has that name.")
                    color: Constants.faintText
                }
            }
        }
    }
}
