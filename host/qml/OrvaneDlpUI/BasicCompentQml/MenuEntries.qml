import QtQml 2.15
import QtQml.Models 2.15
import QtQuick.Templates 2.15 as T

// Puts one entry for each row of a model at the top of `target`. A Repeater loses their order when the menu is
// loaded asynchronously.
Instantiator {
    property T.Menu target

    function arrange() {
        for (let i = 0; i < count; ++i)
            target.insertItem(i, objectAt(i))
    }

    onObjectAdded: Qt.callLater(arrange)
    onObjectRemoved: target.removeItem(object)
}
