import QtQuick 2.15

MessageDlg {
    cancelText: ""
}
