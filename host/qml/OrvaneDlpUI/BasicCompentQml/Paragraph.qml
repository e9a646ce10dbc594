import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// Text that wraps to the width of its layout.
BasicLabel {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    lineHeight: 1.2
}
