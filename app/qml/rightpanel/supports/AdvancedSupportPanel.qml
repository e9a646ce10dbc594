import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// Four further support parameters, beside the support panel.
Card {
    id: advanced

    readonly property QtObject para: VestaContext.obj("Command.SupportPara")
    property bool editable: false

    objectName: "advancedSupports"
    width: Constants.px(280)
    height: Constants.px(300)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Constants.margin
        spacing: Constants.gap

        RowLayout {
            SectionTitle { Layout.fillWidth: true; text: qsTr("Advanced Support Settings") }
            // Closing needs no "Edit".
            IconButton { objectName: "advancedClose"; iconName: "close"; onClicked: advanced.visible = false }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Constants.gap
            enabled: advanced.editable

            SupportNumber { label: qsTr("Cross Width"); key: "cMinSupportLength"; from: 0; to: 100 }
            SupportNumber { label: qsTr("Cross Start Height"); key: "cStaggeredStartHeight"; from: 0; to: 100 }
            BasicCheckBox {
                objectName: "gfisthang"
                Layout.fillWidth: true
                text: qsTr("Overhangs Only")
                checked: advanced.para ? advanced.para.gfisthang : false
                onToggled: if (advanced.para) advanced.para.gfisthang = checked ? 1 : 0
            }
            BasicCheckBox {
                objectName: "cGuidePlateSupport"
                Layout.fillWidth: true
                text: qsTr("Guide Plate Support")
                checked: advanced.para ? advanced.para.cGuidePlateSupport : false
                onToggled: if (advanced.para) advanced.para.cGuidePlateSupport = checked
            }
            Spacer { vertical: true }
        }
    }
}
