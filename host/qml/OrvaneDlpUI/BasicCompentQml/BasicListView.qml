import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

ListView {
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0
    T.ScrollBar.vertical: BasicScrollBar {}
}
