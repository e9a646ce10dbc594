import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// A label that wraps between words, where its language allows a break, and never inside one. It asks its layout
// for room for its longest word, up to `roomForAWord`; when a word still does not fit, the text keeps to one line
// and is elided.
BasicLabel {
    id: label

    property real roomForAWord: Constants.px(140)
    readonly property real longestWord: Math.ceil(words.contentWidth)

    Layout.minimumWidth: Math.min(longestWord, roomForAWord)
    wrapMode: longestWord > width - leftPadding - rightPadding ? Text.NoWrap : Text.WordWrap

    // Too narrow for any two words: each line holds one, and the widest line is the longest word.
    Text {
        id: words
        visible: false
        width: 1
        wrapMode: Text.WordWrap
        textFormat: label.textFormat
        font: label.font
        text: label.text
    }
}
