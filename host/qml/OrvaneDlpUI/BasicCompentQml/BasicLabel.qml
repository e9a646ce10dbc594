import QtQuick 2.15
import OrvaneDlpUI 1.0

Text {
    color: Constants.text
    font: Constants.font
    textFormat: Text.PlainText  // names come from files and from the network
    // To the start of the line, as the window reads, whatever the text's own direction; mirrored from the right.
    horizontalAlignment: Text.AlignLeft
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    verticalAlignment: Text.AlignVCenter
}
