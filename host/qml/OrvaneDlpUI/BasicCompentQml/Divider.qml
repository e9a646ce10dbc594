import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

Rectangle {
    property bool vertical: false

    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
    implicitWidth: Constants.line
    implicitHeight: Constants.line
    color: Constants.divider
}
