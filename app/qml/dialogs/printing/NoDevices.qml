import QtQuick 2.15
import OrvaneDlpUI 1.0

Column {
    spacing: Constants.gap

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "wifi"; size: Constants.px(32); color: Constants.faintText }
    BasicLabel { text: qsTr("Looking for printers on your network..."); color: Constants.dimText }
}
