import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

T.MenuBar {
    id: bar

    readonly property bool narrow: mainWindow.width < Constants.px(1500)

    component Title: T.MenuBarItem {
        id: title

        property bool offered: true

        objectName: menu ? menu.objectName : ""
        implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
        implicitHeight: Constants.controlHeight
        horizontalPadding: Constants.px(10)
        visible: offered
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        contentItem: BasicLabel { text: title.text; color: title.highlighted || title.hovered ? Constants.text : Constants.dimText }
        background: Rectangle { visible: title.hovered || title.menu.visible; radius: Constants.radius; color: Constants.hover }

        // A menu that closes under the pointer resting on its title is taken by the bar for the press of a click on
        // the title, and the bar stays open to menus until that click ends. Escape closes it with no click to come:
        // the title then ends it in the click's place, or the next title would light at a click and open only at a
        // second.
        property bool clickedWhileOpen: false

        onTriggered: clickedWhileOpen = true
        Connections {
            target: title.menu
            function onOpened() { title.clickedWhileOpen = false }
            function onClosed() {
                Qt.callLater(() => {
                    if (title.hovered && !title.pressed && !title.clickedWhileOpen && !title.menu.visible)
                        title.triggered()
                })
            }
        }
    }

    implicitWidth: contentItem.implicitWidth
    implicitHeight: Constants.controlHeight
    contentItem: Row { Repeater { model: bar.contentModel } }

    Title { menu: FileMenu {} }
    Title { menu: EditMenu {} }
    Title { offered: !bar.narrow; menu: ViewMenu {} }
    Title { offered: !bar.narrow && repairMenu.offered; menu: RepairMenu { id: repairMenu } }
    Title { offered: !bar.narrow; menu: HelpMenu {} }
    Title {
        offered: bar.narrow
        menu: BasicMenu {
            objectName: "moreMenu"
            title: qsTr("More")
            Component.onCompleted: itemAt(1).offered = repairMenu.offered

            ViewMenu {}
            RepairMenu {}
            HelpMenu {}
        }
    }
}
