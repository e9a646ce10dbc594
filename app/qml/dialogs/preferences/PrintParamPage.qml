import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// Exports resin profiles, and fetches newer ones from the cloud.
ColumnLayout {
    id: page

    readonly property QtObject printers: VestaContext.obj("PrinterController")
    readonly property QtObject service: zvkernel_zvcloud.resinProfilesSrvice
    readonly property var profiles: Array.from(printers.ProfilesDisplaylist)
    property var toggled: []

    function tell(text) {
        mainWindow.requestMenuDialogText(null, "MessageSingleBtnDlg", text)
    }

    function exportProfiles(names) {
        printers.JsonSelectProfilesClear()
        names.forEach(name => printers.addJsonSelectProfiles(name))
        printers.exportJsonProfiles()
    }

    spacing: Constants.margin
    onProfilesChanged: toggled = []

    Connections {
        target: page.service

        function onProfileIsLatest() { page.tell(qsTr("Profile is latest")) }
        function onSavesecuss() { page.tell(qsTr("Profile updates success")) }
        function onCanUpdateProfile() {
            dialogContext.ask({ onAccept: () => page.service.syncPrinterProfile() },
                              qsTr("There are parameters available for update. Do you want to update them?"))
        }
    }
    FormRow {
        Layout.fillHeight: false
        label: qsTr("Printer Model")

        BasicComboBox {
            objectName: "profilePrinter"
            implicitWidth: Constants.px(240)
            model: page.printers.PrinterDisplaylist
            onActivated: page.printers.PrinterDisplaychanged(currentText)
        }
    }
    BasicListView {
        Layout.fillWidth: true
        Layout.preferredHeight: Constants.px(170)
        model: page.profiles
        spacing: Constants.px(2)

        delegate: BasicTabButton {
            objectName: "profile" + index
            width: ListView.view.width
            alignment: Text.AlignLeft
            text: modelData
            selected: page.toggled.includes(modelData)
            onClicked: page.toggled = selected ? page.toggled.filter(name => name !== modelData) : page.toggled.concat(modelData)
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Constants.gap

        BasicButton {
            objectName: "getUpdate"
            text: qsTr("Get Update")
            onClicked: zvkernel_zvcloud.accountService.userId ? page.service.CheckPrinterResinUpdatable()
                                                              : page.tell(qsTr("Please log in to orvane cloud"))
        }
        Spacer {}
        BasicButton { objectName: "exportChosen"; text: qsTr("Export"); onClicked: page.exportProfiles(page.profiles.filter(name => page.toggled.includes(name))) }
        BasicButton { objectName: "exportAll"; text: qsTr("Export All"); onClicked: page.exportProfiles(page.profiles) }
    }
    Spacer { vertical: true }
}
