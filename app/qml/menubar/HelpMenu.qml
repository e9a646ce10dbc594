import QtQuick 2.15
import OrvaneDlpUI 1.0

BasicMenu {
    id: root

    readonly property QtObject build: mainWindow.buildInfo
    readonly property QtObject commands: VestaContext.obj("Command")
    readonly property QtObject translator: VestaContext.obj("Translator")

    objectName: "helpMenu"
    title: qsTr("Help")

    BasicMenuItem { objectName: "preferences"; text: qsTr("Preferences"); onTriggered: mainWindow.requestMenuDialog(null, "PreferenceDlg") }
    BasicMenuItem { objectName: "checkUpdate"; text: qsTr("Check Update"); offered: root.build.upgradeEnabled; onTriggered: mainWindow.showReleaseNote(true) }
    BasicMenuItem { objectName: "viewLog"; text: qsTr("View Log"); offered: root.build.logEnabled; onTriggered: root.commands.openLogFolder() }
    BasicMenuItem { text: qsTr("Online Feedback"); offered: root.build.feedbackEnabled; onTriggered: root.commands.openFeedbackWeb() }
    BasicMenuItem { text: qsTr("User Manual"); offered: root.build.userManualEnabled; onTriggered: root.commands.openCourseFolder() }
    BasicMenuItem {
        objectName: "aboutUs"
        text: qsTr("About Us")
        offered: root.build.aboutUsEnabled
        onTriggered: mainWindow.requestMenuDialog(root.build, "CAboutUsDlg")
    }
    BasicMenu {
        id: languages
        objectName: "languageMenu"
        title: qsTr("Language")

        MenuEntries {
            target: languages
            model: root.translator.subLans

            BasicMenuItem {
                objectName: "language_" + modelData.code
                text: modelData.name
                marked: root.translator.language === modelData.code
                onTriggered: root.translator.language = modelData.code
            }
        }
    }
}
