import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import OrvaneDlpUI 1.0

T.MenuSeparator {
    implicitHeight: Constants.line + 2 * verticalPadding
    verticalPadding: Constants.px(4)
    contentItem: Rectangle { color: Constants.border }
}
