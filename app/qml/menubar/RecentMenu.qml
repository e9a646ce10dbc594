import QtQuick 2.15
import OrvaneDlpUI 1.0

// A list of recent files that can be opened again.
BasicMenu {
    id: root

    property var paths: []

    signal clearRequested()

    MenuEntries {
        target: root
        model: root.paths

        BasicMenuItem { objectName: root.objectName + index; text: modelData; onTriggered: zvkernel_io_manager.open([modelData]) }
    }
    BasicMenuItem { text: qsTr("Clear History"); enabled: root.paths.length > 0; onTriggered: root.clearRequested() }
}
