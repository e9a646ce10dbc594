import QtQuick 2.15
import OrvaneDlpUI 1.0

// The log-in, or who is logged in.
BasicDialog {
    id: dialog

    readonly property bool loggedIn: receiver !== null && receiver.userId !== ""

    title: qsTr("Account")
    preferredWidth: Constants.px(400)

    Connections {
        target: dialog.receiver
        ignoreUnknownSignals: true

        function onLoginFailed(reason) { failure.text = reason }
    }
    Paragraph { objectName: "userName"; visible: dialog.loggedIn; text: dialog.loggedIn ? dialog.receiver.userName : "" }
    FormRow { visible: !dialog.loggedIn; label: qsTr("Account"); BasicTextField { id: account; objectName: "account" } }
    FormRow { visible: !dialog.loggedIn; label: qsTr("Password"); BasicTextField { id: password; objectName: "password"; echoMode: TextInput.Password } }
    Paragraph { id: failure; objectName: "loginFailure"; visible: text && !dialog.loggedIn; color: Constants.warning }
    buttons: BasicButton {
        objectName: "dialogAccept"
        primary: true
        text: dialog.loggedIn ? qsTr("Log out") : qsTr("Log in")
        onClicked: dialog.loggedIn ? dialog.receiver.logout() : dialog.receiver.login(account.text, password.text)
    }
}
