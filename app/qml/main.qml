import QtQuick 2.15
import OrvaneDlpUI 1.0

QtObject {
    id: entry

    readonly property Splash splash: Splash {
        timeoutInterval: 100
        versionText: ""
        picture: "qrc:/zizevaduv/res/splash.png"
    }

    readonly property Loader loader: Loader {
        asynchronous: true
        active: false
        source: Qt.platform.os === "osx" ? "qrc:/zizevaduv/res/MacWindow.qml" : "qrc:/zizevaduv/res/MainWindow.qml"

        onLoaded: {
            VestaContext.invokeFromQmlWindow()
            entry.splash.dismiss()
            VestaContext.splashHided()
            VestaContext.processCommandLine()
        }
        onStatusChanged: if (status === Loader.Error) Qt.exit(1)
    }

    Component.onCompleted: {
        VestaContext.splashLoaded()
        console.log("Start Load qrc:/zizevaduv/res/MainWindow.qml")
        loader.active = true
    }
}
