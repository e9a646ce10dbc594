pragma Singleton
import QtQuick 2.15

// The look of the application. Every size goes through px().
QtObject {
    // False while a job runs.
    property bool bMainwindowEnabled: true
    property bool bLeftToolBarEnabled: true

    readonly property color window: "#16181d"
    readonly property color titleBar: "#111317"
    readonly property color panel: "#1e2128"
    readonly property color field: "#15171c"
    readonly property color control: "#2b2f39"
    readonly property color controlHover: "#373c49"
    readonly property color hover: "#14ffffff"
    readonly property color border: "#343945"
    readonly property color divider: "#2a2e37"
    readonly property color scrim: "#a0080a0d"

    readonly property color text: "#e6e8ee"
    readonly property color dimText: "#9aa1b0"
    readonly property color faintText: "#646b7a"
    readonly property color textOnAccent: "#ffffff"

    readonly property color accent: "#3d8bfd"
    readonly property color accentHover: "#5a9dff"
    readonly property color accentText: "#79b0ff"
    readonly property color accentWash: "#303d8bfd"
    readonly property color success: "#4cc38a"
    readonly property color warning: "#f5b14c"
    readonly property color danger: "#e5534b"
    readonly property var axisColors: ["#ef7b7b", "#6fcf97", "#79b0ff"]
    readonly property var axisNames: ["X", "Y", "Z"]

    readonly property string fontFamily: Qt.application.font.family
    readonly property font smallFont: Qt.font({ family: fontFamily, pixelSize: px(11) })
    readonly property font font: Qt.font({ family: fontFamily, pixelSize: px(13) })
    readonly property font strongFont: Qt.font({ family: fontFamily, pixelSize: px(13), weight: Font.Medium })
    readonly property font titleFont: Qt.font({ family: fontFamily, pixelSize: px(15), weight: Font.DemiBold })
    readonly property font largeFont: Qt.font({ family: fontFamily, pixelSize: px(24), weight: Font.DemiBold })

    readonly property int line: Math.max(1, Math.floor(screenScaleFactor))
    readonly property int radius: px(6)
    readonly property int cardRadius: px(10)
    readonly property int controlHeight: px(28)
    readonly property int iconSize: px(18)
    readonly property int gap: px(8)
    readonly property int margin: px(12)
    readonly property real disabledOpacity: 0.38

    function px(size) {
        return Math.round(size * screenScaleFactor)
    }
}
