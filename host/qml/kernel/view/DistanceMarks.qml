import QtQuick 2.15
import OrvaneDlpUI 1.0

// The points of the ranging tool, the line between them and its length.
Item {
    id: overlay

    readonly property QtObject tool: VestaContext.obj("Command.DistancePanel")
    readonly property bool complete: tool.marks.length === 2
    readonly property point start: complete ? tool.marks[0] : Qt.point(0, 0)
    readonly property point end: complete ? tool.marks[1] : Qt.point(0, 0)

    clip: true

    Rectangle {
        visible: overlay.complete
        x: overlay.start.x
        y: overlay.start.y - height / 2
        width: Math.hypot(overlay.end.x - overlay.start.x, overlay.end.y - overlay.start.y)
        height: Constants.px(2)
        transformOrigin: Item.Left
        rotation: Math.atan2(overlay.end.y - overlay.start.y, overlay.end.x - overlay.start.x) * 180 / Math.PI
        antialiasing: true
        color: Constants.warning
    }
    Repeater {
        model: overlay.tool.marks

        Rectangle {
            x: modelData.x - radius
            y: modelData.y - radius
            width: Constants.px(12)
            height: width
            radius: width / 2
            color: Constants.warning
            border { color: Constants.window; width: Constants.px(2) }
        }
    }
    Rectangle {
        visible: overlay.complete
        x: Math.round((overlay.start.x + overlay.end.x - width) / 2)
        y: Math.round(Math.min(overlay.start.y, overlay.end.y)) - height - Constants.margin
        width: figures.width + Constants.px(20)
        height: figures.height + Constants.px(12)
        radius: Constants.radius
        color: Constants.panel
        border.color: Constants.border

        Column {
            id: figures
            anchors.centerIn: parent

            BasicLabel {
                objectName: "distance"
                anchors.horizontalCenter: parent.horizontalCenter
                text: overlay.tool.span.length().toFixed(2) + " mm"
                font: Constants.titleFont
                color: Constants.warning
            }
            BasicLabel {
                text: Constants.axisNames.map(axis => axis + " " + Math.abs(overlay.tool.span[axis.toLowerCase()]).toFixed(2)).join("   ")
                font: Constants.smallFont
                color: Constants.dimText
            }
        }
    }
}
