import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0
import "../compent"
import "printing"

// The choice of resin and layer thickness, and beside it their parameters.
BasicDialog {
    id: dialog

    readonly property QtObject printers: mainWindow.printerController
    readonly property string profile: printers.profiles[Math.max(0, printers.currentProfilesIndex)] || ""
    readonly property string thickness: printers.thicknessLists[printers.curThincknessIndex] || ""
    readonly property bool builtIn: printers.isProfileDefault(profile, thickness)
    property bool more: false

    function init() {
        if (printers.currentProfilesIndex < 0)
            printers.changeCurrentProfile(profile, thickness)
        followChoice()
        open()
    }

    function followChoice() {
        mainWindow.supportConfig.setfrontThickness(thickness)
        mainWindow.supportConfig.setfrontResinName(profile)
        edit.checked = !printers.isProfileDefault(profile, thickness)
    }

    function addProfile(name, thickness) {
        printers.startAddProfile()
        printers.endAddProfile(name, thickness)
    }

    component Caption: BasicLabel { Layout.topMargin: Constants.px(4); color: Constants.dimText }

    objectName: "parameterDialog"
    title: qsTr("Param select")
    preferredWidth: Constants.px(more ? 800 : 370)
    preferredHeight: Constants.px(more ? 750 : 570) * screenRatio
    onProfileChanged: Qt.callLater(followChoice)
    onThicknessChanged: Qt.callLater(followChoice)
    onAboutToHide: mainWindow.curState = WorkFlow.Prepare

    RowLayout {
        spacing: Constants.px(20)

        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: Constants.px(330)
            spacing: Constants.px(6)

            Image {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 0
                source: dialog.printers.currentPrinterImagePath()
                sourceSize.height: Math.min(height, Constants.px(260))
                fillMode: Image.Pad
            }
            BasicLabel {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Constants.px(6)
                text: dialog.printers.currentPrinterName()
                font: Constants.titleFont
            }
            Caption { text: qsTr("Param name") + ":" }
            RowLayout {
                BasicComboBox {
                    objectName: "profileChoice"
                    Layout.fillWidth: true
                    model: dialog.printers.profiles
                    displayText: dialog.profile
                    currentIndex: (count, Math.max(0, dialog.printers.currentProfilesIndex))
                    onActivated: {
                        dialog.printers.changeCurrentProfile(textAt(index), dialog.thickness)
                        dialog.printers.resetEditProfile()
                    }
                }
                IconButton {
                    objectName: "removeProfiles"
                    iconName: "delete"
                    text: qsTr("Deletes")
                    enabled: !dialog.printers.isProfilesDefault(dialog.profile)
                    onClicked: dialog.printers.removeProfiles(dialog.profile)
                }
            }
            Caption { text: qsTr("Layer Thickness") + ":" }
            RowLayout {
                BasicComboBox {
                    objectName: "thicknessChoice"
                    Layout.fillWidth: true
                    model: dialog.printers.thicknessLists
                    displayText: dialog.thickness + " mm"
                    currentIndex: (count, dialog.printers.curThincknessIndex)
                    onActivated: dialog.printers.changeCurrentProfile(dialog.profile, textAt(index))
                }
                IconButton {
                    objectName: "removeThickness"
                    iconName: "delete"
                    text: qsTr("Delete")
                    enabled: !dialog.builtIn
                    onClicked: {
                        dialog.printers.removeProfile(dialog.profile, dialog.thickness)
                        dialog.printers.changeThickness()
                    }
                }
            }
            RowLayout {
                Layout.topMargin: Constants.gap
                spacing: Constants.px(2)

                IconButton {
                    objectName: "addProfile"
                    iconName: "add"
                    text: qsTr("Add")
                    onClicked: dialogContext.addParameter({ onAddAccpet: dialog.addProfile }, dialog.profile, dialog.thickness)
                }
                IconButton { objectName: "importProfile"; iconName: "import"; text: qsTr("Import"); onClicked: dialog.printers.importProfile() }
                IconButton {
                    objectName: "renameProfile"
                    iconName: "edit"
                    text: qsTr("Edit")
                    enabled: !dialog.builtIn
                    onClicked: dialogContext.rename({ onRenameAccpet: name => dialog.printers.renameProfile(name) }, dialog.profile)
                }
                IconButton { objectName: "resetProfile"; iconName: "reset"; text: qsTr("Reset"); onClicked: dialog.printers.resetEditProfile() }
                IconButton { objectName: "exportProfile"; iconName: "save"; text: qsTr("Save As"); onClicked: dialog.printers.exportProfile() }
                Spacer {}
                LinkButton { objectName: "moreParameters"; text: dialog.more ? (LayoutMirroring.enabled ? ">>" : "<<") : qsTr("More Param"); onClicked: dialog.more = !dialog.more }
            }
            BasicButton {
                objectName: "parametersNext"
                Layout.fillWidth: true
                Layout.topMargin: Constants.gap
                implicitHeight: Constants.px(36)
                primary: true
                text: qsTr("Next")
                onClicked: {
                    dialog.close()
                    dialog.printers.CurrentProfilecheck()
                    mainWindow.curState = WorkFlow.Supports
                }
            }
        }
        Divider { visible: dialog.more; vertical: true }
        ColumnLayout {
            Layout.rightMargin: -Constants.margin  // the scroll bar's room
            visible: dialog.more
            spacing: Constants.px(4)

            BasicCheckBox { id: edit; objectName: "editParameters"; text: qsTr("Edit") }
            ScrollColumn {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ResinParameters { Layout.fillWidth: true; enabled: edit.checked }
            }
        }
    }
}
