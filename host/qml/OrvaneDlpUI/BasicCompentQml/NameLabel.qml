import QtQuick 2.15
import QtQuick.Window 2.15
import OrvaneDlpUI 1.0

// A name, as of a model, a printer or a profile. One that has to be cut shows whole in a tool tip.
BasicLabel {
    id: label

    HoverHandler { id: pointer; enabled: label.truncated }
    Loader {
        // A label of a list that has just closed is still under the pointer, but in no window that a tip could
        // open in.
        active: pointer.hovered && label.Window.window !== null
        sourceComponent: BasicToolTip {
            parent: label
            text: label.text
            Component.onCompleted: visible = true
        }
    }
}
