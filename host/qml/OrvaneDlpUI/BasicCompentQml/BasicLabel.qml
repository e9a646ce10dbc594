import QtQuick 2.15
import OrvaneDlpUI 1.0

Text {
    color: Constants.text
    font: Constants.font
    textFormat: Text.PlainText  // names come from files and from the network
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    verticalAlignment: Text.AlignVCenter
}
