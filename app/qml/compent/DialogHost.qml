import QtQuick 2.15

// Loads a dialog from the dialogs folder, and unloads it when it has closed. A dialog that is asked for meanwhile
// goes to a further host, and so opens on top.
Loader {
    id: host

    property string name
    property var start: null
    property bool closing: false
    property Loader above: null

    // `start(dialog)` is called once the dialog is loaded.
    function request(name, start) {
        if (!host.name) {
            host.name = name
            host.start = start
            source = "qrc:/zizevaduv/res/dialogs/" + name + ".qml"
        } else if (name !== host.name || closing || name.startsWith("Message")) {
            asynchronous = false  // finishes loading, so that dialogs open in the order asked for
            asynchronous = true
            above = above || Qt.createComponent("DialogHost.qml").createObject(host.parent)
            above.request(name, start)
        }
    }

    function unload() {
        source = ""
        name = ""
        start = null
        closing = false
        mainWindow.focusSceneWhenFree()
    }

    asynchronous: true
    visible: status === Loader.Ready

    onStatusChanged: if (status === Loader.Error) Qt.callLater(unload)
    onLoaded: start(item)

    Connections {
        target: host.item
        ignoreUnknownSignals: true

        // Not at once: the dialog's own handlers may go on after they have closed it.
        function onClosed() {
            host.closing = true
            Qt.callLater(host.unload)
        }
    }
}
