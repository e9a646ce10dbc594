import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

T.Menu {
    id: menu

    function fitWidth() {
        let widest = Constants.px(180)
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, itemAt(i).implicitWidth)
        width = Math.min(widest, Constants.px(520)) + 2 * padding
    }

    implicitHeight: contentItem.contentHeight + 2 * padding
    padding: Constants.px(5)
    margins: Constants.px(4)
    overlap: 0
    delegate: BasicMenuItem {}
    background: PopupFrame {}
    contentItem: BasicListView {
        model: menu.contentModel
        currentIndex: menu.currentIndex
        interactive: contentHeight > height
    }

    onAboutToShow: fitWidth()
}
