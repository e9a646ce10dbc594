import QtQuick 2.15
import QtQuick.Window 2.15
import OrvaneDlpUI 1.0

// The two buttons under the view cube, which they tell where to be.
Row {
    id: buttons

    property Item view
    readonly property int cubeSize: Constants.px(100 * screenRatio)
    readonly property QtObject camera: VestaContext.obj("CameraController")
    readonly property point cubeFoot: Qt.point(x + width / 2 - view.x, view.y + view.height - y)

    function placeCube() {
        mainWindow.visualScene.setIndicatorScreenPos(cubeFoot, cubeSize)
    }

    spacing: Constants.px(4)
    onCubeFootChanged: Qt.callLater(placeCube)

    IconButton { objectName: "viewHome"; iconName: "home"; text: qsTr("View ISO"); onClicked: mainWindow.visualScene.resetIndicatorAngle() }
    IconButton {
        objectName: "viewSwitch"
        iconName: buttons.camera.perspective ? "perspective" : "orthogonal"
        text: buttons.camera.perspective ? qsTr("Perspective View") : qsTr("Orthogonal View")
        onClicked: buttons.camera.viewSwitch()
    }
}
