import QtQuick 2.15
import Qt3D.Core 2.15
import QtQuick.Scene3D 2.15
import OrvaneDlpUI 1.0
import com.zvsw.RidodOvezad3A 1.0

// The 3D view, with what the tools draw over it.
SceneInputItem {
    id: view

    // The height of whatever covers the top of the view.
    property real topInset: 0
    readonly property QtObject ui: VestaContext.obj("KernelUI")
    readonly property rect cubeRect: VestaContext.obj("VisualScene").indicatorRect

    Scene3D {
        id: scene
        anchors.fill: parent
        enabled: false  // events are this item's
        aspects: ["render"]
        cameraAspectRatioMode: Scene3D.UserAspectRatio

        SceneRoot { id: root; onChanged: pacer.wake() }
    }
    FramePacer { id: pacer; scene: scene; onRested: root.drawOnDemand() }
    DistanceMarks { anchors.fill: parent }
    Rectangle {
        x: view.ui.rubberBand.x
        y: view.ui.rubberBand.y
        width: view.ui.rubberBand.width
        height: view.ui.rubberBand.height
        color: Qt.rgba(border.color.r, border.color.g, border.color.b, 0.12)
        border.color: view.ui.rubberBandColor
    }
    ViewCube {
        objectName: "viewCube"
        x: view.cubeRect.x
        y: view.cubeRect.y
        width: view.cubeRect.width
        height: view.cubeRect.height
    }
    ToolHint {
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.topInset + Constants.margin
    }
}
