import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// A printer of the catalogue.
Rectangle {
    id: card

    readonly property QtObject printers: mainWindow.printerController
    property string name
    property bool withScreens: false
    property bool roomForScreens: withScreens  ///< so that the pictures line up with cards that offer screens
    readonly property var info: (printers.screenSize, printers.getPrinterInfo(name))
    readonly property bool added: info.added && !withScreens

    component Fact: FormRow {
        property alias value: shown.text

        BasicLabel { id: shown }
    }

    width: Constants.px(307)
    height: Math.round(Constants.px(296) * screenRatio)
    radius: Constants.cardRadius
    color: Constants.window
    border.width: Constants.line
    border.color: pointer.hovered ? Constants.faintText : Constants.divider

    HoverHandler { id: pointer }
    ColumnLayout {
        anchors { fill: parent; margins: Constants.px(16) }
        spacing: Constants.px(6)

        Image {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 0
            source: card.info.imgSrc
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.bottomMargin: Constants.px(2)

            BasicLabel { Layout.fillWidth: true; text: card.printers.convertToDisplayName(card.name); font: Constants.titleFont }
            BasicButton {
                objectName: "add " + card.name
                leastWidth: Constants.px(80)
                implicitHeight: Constants.controlHeight
                primary: !card.added
                enabled: !card.added
                text: card.added ? qsTr("Added") : qsTr("Add")
                onClicked: card.printers.addPrinter(card.name)
            }
        }
        Fact { Layout.fillHeight: false; label: qsTr("Size"); value: "X：" + card.info.sizeX + "  Y：" + card.info.sizeY + "  Z：" + card.info.sizeZ }
        Fact { Layout.fillHeight: false; label: qsTr("Resolution"); value: card.info.resolutionX + " X " + card.info.resolutionY }
        Item {
            Layout.fillHeight: false
            Layout.preferredHeight: Constants.controlHeight
            visible: card.roomForScreens && !card.withScreens
        }
        FormRow {
            Layout.fillHeight: false
            visible: card.withScreens
            label: qsTr("screen size: ")

            BasicComboBox {
                objectName: "screenSize"
                model: card.printers.getPrinterInfo(card.name).size_resolution
                currentIndex: card.printers.screenSize
                onActivated: card.printers.screenSize = index
            }
        }
    }
}
