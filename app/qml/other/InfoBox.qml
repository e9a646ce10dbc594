import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// Figures of the printer, the selection and the project.
GridLayout {
    id: box

    readonly property QtObject provider: VestaContext.obj("Command.InfoProvider")
    readonly property string nothing: "------"

    function refresh() {
        const layers = provider.layerHeight()
        const size = provider.size
        printer.text = provider.currentPrinter() || nothing
        floors.text = layers < 0 ? nothing : layers
        model.text = provider.modelName() || nothing
        extent.text = size.x < 0 ? nothing : [size.x, size.y, size.z].map(length => length.toFixed(2)).join("*") + " mm"
        refreshProject()
    }

    function refreshProject() {
        projectName.text = mainWindow.project.getProjectName() || nothing
    }

    component Name: BasicLabel {
        font: Constants.smallFont
        color: Constants.dimText
    }
    // A value too long for the box shows whole in its tip.
    component Value: NameLabel {
        Layout.maximumWidth: Constants.px(170)
        font: Constants.smallFont
        elide: Text.ElideMiddle
        color: text.startsWith("---") ? Constants.faintText : Constants.text
    }

    columns: 2
    rowSpacing: Constants.px(4)
    columnSpacing: Constants.px(6)
    Component.onCompleted: refresh()

    Name { text: qsTr("Printer: ") }
    Value { id: printer; objectName: "infoPrinter" }
    Name { text: qsTr("Total Floors: ") }
    Value { id: floors; objectName: "infoFloors" }
    Name { text: qsTr("Model: ") }
    Value { id: model; objectName: "infoModel" }
    Name { text: qsTr("Size: ") }
    Value { id: extent; objectName: "infoSize" }
    Name { text: qsTr("Project: ") }
    Value { id: projectName; objectName: "infoProject" }

    Connections {
        target: box.provider

        function onInfoChanged() { box.refresh() }
    }
    Connections {
        target: mainWindow.project

        function onProjectChanged() { box.refreshProject() }
        function onProjectSaved() { mainWindow.requestMenuDialogText(null, "MessageSingleBtnDlg", "SavedTipType") }
    }
}
