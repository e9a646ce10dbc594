import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// The support step: parameters, named configurations, automatic generation and editing by hand. The support mode
// lasts exactly as long as this panel.
Item {
    id: panel

    readonly property QtObject workFlow: VestaContext.obj("Command.SupportWorkFlow")
    readonly property QtObject para: VestaContext.obj("Command.SupportPara")
    readonly property QtObject config: mainWindow.supportConfig
    readonly property string deleteQuestion: qsTr("This operation will delete the support.Do you want to continue?")
    property bool bisdefault: false  // "Edit"
    property int manualMode: -1  // -1 none, 0 adding, 1 deleting
    property bool canComplete: false

    readonly property bool ready: workFlow !== null && para !== null  // both come with the support plug-in
    // The work flow does not tell when supports come or go, so this asks each time.
    function haveSupport() { return ready && workFlow.haveSupport }
    readonly property bool withBase: para ? para.bbBottomShape !== 0 : false

    function rounded(height) { return Math.round(height * 10) / 10 }

    // Asks before supports are deleted; `then` runs when the user agrees, or at once without supports.
    function unlessSupportsAreKept(then, refused) {
        if (!haveSupport())
            return then()
        dialogContext.ask({ onAccept: () => { workFlow.resetSupportModelState(); manualMode = -1; then() },
                            onCancel: refused || (() => {}), onDismiss: refused || (() => {}) }, deleteQuestion)
    }

    function writeHeight(height) {
        config.fHeightFromPlatform = height
        para.gHeightFromPlatform = height
        heightBox.value = config.fHeightFromPlatform
    }

    function changedHeightRaft(height) {
        if (haveSupport())
            return unlessSupportsAreKept(() => writeHeight(height), () => { heightBox.value = config.fHeightFromPlatform })
        if (height === 0) {
            para.gRaftType = 0
            para.bbBottomShape = 0
        }
        if (baseCheck.checked) {
            height = Math.max(height, para.bThickness + 1)
            para.gRaftType = 1
            para.bbBottomShape = 1
        }
        writeHeight(height)
    }

    // True when the height had to be raised for the bottom and the head.
    function checkHeight() {
        if (config.fHeightFromPlatform >= para.bThickness + para.tConnectionLength + 1)
            return false
        changedHeightRaft(config.fHeightFromPlatform)
        return true
    }

    function regenerate() {
        workFlow.resetSupportModelState()
        workFlow.supportGanerate()
    }

    objectName: "supportPanel"
    enabled: ready
    implicitWidth: Constants.px(280)
    implicitHeight: Constants.px(mainWindow.height < 786 ? 610 : 786)

    Component.onCompleted: {
        if (!ready)
            return
        const remembered = rounded(para.gHeightFromPlatform)
        workFlow.startProcessSupport()
        manualMode = -1
        const platform = rounded(config.fHeightFromPlatform)
        if (platform === remembered)
            return
        unlessSupportsAreKept(() => { para.gHeightFromPlatform = platform })
    }
    Component.onDestruction: {
        advanced.visible = false
        if (ready)
            workFlow.endProcessSupport()
    }

    Connections {
        target: panel.config

        function onSaveProfileResult(isSingle) {
            mainWindow.showStatusMessage((isSingle ? qsTr("Support config exported successfully")
                                                   : qsTr("All support configs exported successfully")) + " ", true)
        }
    }

    Item {
        anchors.fill: parent
        anchors.margins: Constants.margin

        ScrollColumn {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: actions.top; bottomMargin: Constants.gap }
            spacing: Constants.gap

            SectionTitle { Layout.fillWidth: true; text: qsTr("Support"); iconName: "support" }
            RowLayout {
                Layout.fillWidth: true
                BasicCheckBox {
                    objectName: "supportEdit"
                    text: qsTr("Edit")
                    checked: panel.bisdefault
                    onToggled: panel.bisdefault = checked
                }
                Spacer {}
                BasicButton {
                    objectName: "supportAdvanced"
                    text: qsTr("Advanced")
                    onClicked: advanced.visible = !advanced.visible
                }
            }

            // The names are long, and so take the whole width under their label.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Constants.px(4)
                enabled: panel.bisdefault
                WrappedLabel { Layout.fillWidth: true; text: qsTr("Support Config"); color: Constants.dimText }
                BasicComboBox {
                    objectName: "supportProfiles"
                    Layout.fillWidth: true
                    model: panel.config.visSupports
                    currentIndex: panel.config.curSupportType
                    // Resetting too would drop the edits that the profile keeps.
                    onActivated: panel.config.changeCurSupportType(index)
                }
            }
            // Configurations are managed without "Edit"; only their values wait for it.
            RowLayout {
                Layout.alignment: Qt.AlignRight
                IconButton {
                    objectName: "supportProfileDelete"; iconName: "delete"; text: qsTr("Delete")
                    enabled: !panel.config.bisDefault
                    onClicked: dialogContext.ask({ onAccept: () => panel.config.removeSupportProfile() },
                                                 qsTr("Delete current support configuration?"))
                }
                IconButton {
                    objectName: "supportProfileRename"; iconName: "edit"; text: qsTr("Rename")
                    enabled: !panel.config.bisDefault
                    onClicked: dialogContext.rename({ onRenameAccpet: name => panel.config.renameProfileName(name) },
                                                    panel.config.visSupports[panel.config.curSupportType] || "")
                }
                IconButton {
                    objectName: "supportProfileReset"; iconName: "reset"; text: qsTr("Reset")
                    onClicked: {
                        panel.config.resetProfileData()
                        panel.config.changeCurSupportType(panel.config.curSupportType)
                    }
                }
                IconButton { objectName: "supportProfileImport"; iconName: "import"; text: qsTr("Import"); onClicked: panel.config.importSupportProfile() }
                IconButton { objectName: "supportProfileExport"; iconName: "export"; text: qsTr("Export"); onClicked: panel.config.exportCurSupportProfile() }
                IconButton { objectName: "supportProfileExportAll"; iconName: "export-all"; text: qsTr("ExportAll"); onClicked: panel.config.exportAllSupportProfiles() }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Constants.gap
                enabled: panel.bisdefault

                FormRow {
                    label: qsTr("Height from Platform")
                    BasicSpinBox {
                        id: heightBox
                        objectName: "gHeightFromPlatform"
                        Layout.fillWidth: true
                        Layout.minimumWidth: Constants.px(96)
                        Layout.maximumWidth: implicitWidth
                        value: panel.config.fHeightFromPlatform
                        from: 0; to: 50; stepSize: 0.5; decimals: 1; unit: "mm"
                        onEdited: panel.changedHeightRaft(value)
                    }
                }
                SupportNumber { label: qsTr("Touch Tip Distance"); key: "gTouchTipDistance"; from: 0; to: 50; stepSize: 2 }
                SupportNumber { label: qsTr("Angle"); key: "cAngle"; from: 0; to: 90; stepSize: 5; unit: "°" }
                BasicCheckBox {
                    id: baseCheck
                    objectName: "supportAddBase"
                    text: qsTr("Add Base")
                    checked: panel.withBase
                    onToggled: {
                        if (checked && panel.checkHeight())
                            return
                        panel.para.bPlatformContactShape = checked ? 0 : panel.para.bPlatformContactShape
                        panel.para.bbBottomShape = checked ? 1 : 0
                        panel.para.gRaftType = checked
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Constants.px(4)
                    Repeater {
                        model: [qsTr("Top"), qsTr("Middle"), qsTr("Bottom"), qsTr("Base")]
                        BasicTabButton {
                            objectName: "supportTab" + index
                            // Four tabs fill the row; narrow margins leave the longest label room.
                            implicitWidth: Constants.px(58); implicitHeight: Constants.px(28)
                            leftPadding: Constants.px(4); rightPadding: Constants.px(4)
                            text: modelData
                            selected: tabs.currentIndex === index
                            onClicked: tabs.currentIndex = index
                        }
                    }
                }
                StackLayout {
                    id: tabs
                    Layout.fillWidth: true

                    ColumnLayout {
                        SupportChoice { label: qsTr("Top Shape"); key: "tContactShape"; choices: [qsTr("Cone")] }
                        SupportNumber { label: qsTr("Upper Diameter"); key: "tTopDiameter"; alsoKeys: ["gTipDiameter"]; from: 0.02; to: 20 }
                        SupportNumber {
                            label: qsTr("Lower Diameter"); key: "mDiameter"; alsoKeys: ["gSupportDiameter", "tBottomDiameter"]; from: 0.02; to: 20
                            onEdited: value => { if (panel.para.mSmallPillarShapeDiameter > value) panel.para.mSmallPillarShapeDiameter = value }
                        }
                        SupportNumber { label: qsTr("Top Length"); key: "tConnectionLength"; from: 1; to: 100; onEdited: panel.checkHeight() }
                        SupportChoice { id: contactShape; label: qsTr("Contact Shape"); key: "tConnectedShape"; choices: [qsTr("None"), qsTr("Sphere")] }
                        SupportNumber { label: qsTr("Contact Diameter"); key: "tContactDiameter"; from: 0.02; to: 20; enabled: contactShape.index !== 0 }
                        SupportNumber { label: qsTr("Contact Depth"); key: "tContactDepth"; from: 0.02; to: 20 }
                    }
                    ColumnLayout {
                        SupportChoice { label: qsTr("Middle Shape"); key: "mContactShap"; choices: [qsTr("Cylinder")] }
                        SupportNumber {
                            id: middleDiameter
                            label: qsTr("Middle Diameter"); key: "mDiameter"; alsoKeys: ["gSupportDiameter", "tBottomDiameter"]; from: 0.02; to: 20
                            onEdited: value => { if (panel.para.mSmallPillarShapeDiameter > value) panel.para.mSmallPillarShapeDiameter = value }
                        }
                        SupportChoice { label: qsTr("Small Pillar Shape"); key: "mSmallPillarShape"; choices: [qsTr("Prism")] }
                        SupportNumber { label: qsTr("Small Pillar Diameter"); key: "mSmallPillarShapeDiameter"; from: 0.02; to: middleDiameter.value }
                    }
                    ColumnLayout {
                        SupportChoice { label: qsTr("Bottom Shape"); key: "bPlatformContactShape"; choices: [qsTr("None"), qsTr("Cube")] }
                        SupportNumber { label: qsTr("Upper Diameter"); key: "bTopDiameter"; from: 0.02; to: 100 }
                        SupportNumber { label: qsTr("Lower Diameter"); key: "bBottomDiameter"; from: 0.02; to: 1000 }
                        SupportNumber {
                            label: qsTr("Thickness"); key: "bThickness"; from: panel.withBase ? 0.5 : 0.02; to: 20
                            onEdited: value => {
                                if (panel.para.bbThickness > value)
                                    panel.para.bbThickness = value
                                panel.checkHeight()
                            }
                        }
                    }
                    ColumnLayout {
                        SupportChoice {
                            label: qsTr("Base Shape"); key: "bbBottomShape"; choices: [qsTr("None"), qsTr("Skate")]
                            onChosen: index => {
                                panel.para.gRaftType = index !== 0
                                if (index !== 0)
                                    panel.para.bPlatformContactShape = 0
                            }
                        }
                        SupportNumber { label: qsTr("Thickness"); key: "bbThickness"; from: 0.5; to: panel.para ? panel.para.bThickness : 20; visible: panel.withBase }
                        SupportNumber { label: qsTr("Base Scale"); key: "bbRaftScale"; from: 80; to: 1000; stepSize: 0.05; unit: "%"; visible: panel.withBase }
                    }
                }

            }
        }

        ColumnLayout {
            id: actions
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            spacing: Constants.gap

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Constants.gap
                enabled: panel.bisdefault

                SectionTitle { text: qsTr("Auto Support"); iconName: "wand" }
                RowLayout {
                    BasicButton {
                        objectName: "supportAll"
                        Layout.fillWidth: true; implicitHeight: Constants.px(28)
                        primary: true
                        text: qsTr("All")
                        onClicked: {
                            if (panel.haveSupport())
                                panel.unlessSupportsAreKept(() => panel.workFlow.supportGanerate())
                            else
                                panel.regenerate()
                            panel.manualMode = -1
                            panel.canComplete = false
                        }
                    }
                    BasicButton {
                        objectName: "supportDeleteAll"
                        Layout.fillWidth: true; implicitHeight: Constants.px(28)
                        text: qsTr("Delete All")
                        onClicked: {
                            if (panel.haveSupport())
                                panel.unlessSupportsAreKept(() => {})
                            else
                                panel.workFlow.deleteAllSupport()
                            panel.manualMode = -1
                        }
                    }
                }

                SectionTitle { text: qsTr("Manual Support"); iconName: "edit" }
                RowLayout {
                    BasicButton {
                        objectName: "supportAdd"
                        Layout.fillWidth: true; implicitHeight: Constants.px(28)
                        text: qsTr("Add")
                        checked: panel.manualMode === 0
                        onClicked: {
                            panel.manualMode = panel.manualMode === 0 ? -1 : 0
                            panel.workFlow.addSupport()
                            panel.canComplete = true
                        }
                    }
                    BasicButton {
                        objectName: "supportDelete"
                        Layout.fillWidth: true; implicitHeight: Constants.px(28)
                        text: qsTr("Delete")
                        checked: panel.manualMode === 1
                        onClicked: {
                            panel.manualMode = panel.manualMode === 1 ? -1 : 1
                            panel.workFlow.deleteSupport()
                            panel.canComplete = true
                        }
                    }
                }
            }
            BasicButton {
                objectName: "supportCompleted"
                Layout.fillWidth: true
                implicitHeight: Constants.px(28)
                primary: true
                text: qsTr("Completed")
                enabled: panel.canComplete
                onClicked: {
                    panel.manualMode = -1
                    panel.workFlow.editComplete()
                    panel.canComplete = false
                }
            }
        }
    }

    AdvancedSupportPanel {
        id: advanced
        parent: mainWindow.contentItem
        // Beside the panel, on the side of the view.
        x: LayoutMirroring.enabled ? panel.mapToItem(parent, panel.width, 0).x + Constants.gap
                                   : panel.mapToItem(parent, 0, 0).x - width - Constants.gap
        y: panel.mapToItem(parent, 0, 0).y
        visible: false
        editable: panel.bisdefault
    }
}
