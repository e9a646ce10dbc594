import QtQuick 2.15
import QtQuick.Layouts 1.15

// Takes the room that is left in a row, or with `vertical` in a column.
Item {
    property bool vertical: false

    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
}
