import QtQuick 2.15
import QtQuick.Layouts 1.15
import OrvaneDlpUI 1.0

// The texts are the translations of fixed keys in the edition's own context.
BasicDialog {
    id: dialog

    readonly property QtObject build: receiver || mainWindow.buildInfo

    // Empty when the edition has no text for the key.
    function textOf(key) {
        const text = qsTranslate(build.translateContext, key)
        return text === key ? "" : text
    }

    title: qsTr("About Us")

    RowLayout {
        spacing: Constants.px(16)

        Image { Layout.preferredWidth: Constants.px(64); Layout.preferredHeight: Constants.px(64); mipmap: true; source: dialog.build.softwareLogo }
        Column {
            BasicLabel { text: dialog.build.softwareName; font: Constants.largeFont }
            BasicLabel { objectName: "aboutVersion"; text: dialog.build.softwareVersion; color: Constants.dimText }
        }
    }
    Paragraph { objectName: "offical_introduction"; visible: text; text: dialog.textOf(QT_TRANSLATE_NOOP("VestaBox", "offical_introduction")) }
    Repeater {
        model: [
            { title: qsTr("aboutusdialog_webside"), key: "offical_webside" },
            { title: qsTr("aboutusdialog_email"), key: "offical_email" },
            { title: qsTr("aboutusdialog_telephone"), key: "offical_telephone" }
        ]

        FormRow {
            objectName: modelData.key
            visible: dialog.textOf(modelData.key)
            label: modelData.title

            BasicLabel { text: dialog.textOf(modelData.key) }
        }
    }
    Paragraph { visible: text; text: dialog.textOf(QT_TRANSLATE_NOOP("VestaBox", "offical_legal_notice")); font: Constants.smallFont; color: Constants.dimText }
}
