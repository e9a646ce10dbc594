import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

// Bind `currentIndex`, and write back in `onActivated`. A list of other texts, as a new language makes, puts the
// choice back to the first: a binding that reads `model` too, as in `(model, tool.choice)`, then sets it again.
T.ComboBox {
    id: box

    // Wide enough for the longest choice, up to a limit beyond which a choice shows whole in its tip.
    readonly property real widestChoice: {
        model  // a new list, as in a new language
        let widest = 0
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, choiceMetrics.advanceWidth(textAt(i)))
        return widest
    }

    implicitWidth: Math.max(Constants.px(120), Math.min(Math.ceil(widestChoice) + leftPadding + rightPadding, Constants.px(240)))
    implicitHeight: Constants.controlHeight
    leftPadding: mirrored ? Constants.px(26) : Constants.gap
    rightPadding: mirrored ? Constants.gap : Constants.px(26)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Constants.disabledOpacity

    FontMetrics { id: choiceMetrics; font: box.contentItem.font }

    background: FieldFrame { focused: box.visualFocus || box.popup.visible }
    contentItem: NameLabel { text: box.displayText }
    indicator: Icon {
        x: box.mirrored ? Constants.px(6) : box.width - width - Constants.px(6)
        y: Math.round((box.height - height) / 2)
        name: "chevron-down"
        size: Constants.px(16)
        color: Constants.dimText
    }
    delegate: T.ItemDelegate {
        id: row

        objectName: "choice" + index
        width: ListView.view.width
        height: Constants.controlHeight
        leftPadding: Constants.gap
        hoverEnabled: true
        text: box.textRole ? (Array.isArray(box.model) ? modelData : model)[box.textRole] : modelData
        contentItem: NameLabel { text: row.text; color: box.currentIndex === index ? Constants.accentText : Constants.text }
        background: Rectangle { visible: box.highlightedIndex === index; radius: Constants.px(4); color: Constants.hover }
    }
    popup: T.Popup {
        y: box.height + Constants.px(4)
        z: 150
        width: box.width
        height: Math.min(contentItem.contentHeight, 9 * Constants.controlHeight) + 2 * padding
        padding: Constants.px(4)
        margins: Constants.gap
        background: PopupFrame {}
        contentItem: BasicListView {
            model: box.delegateModel
            currentIndex: box.highlightedIndex
        }
    }
}
