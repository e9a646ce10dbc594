#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QMetaProperty>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "tests/app/window_driver.h"
#include "tests/kit/temp_folder.h"

namespace {

const char* const kLanguages[] = {"en", "de", "es", "fr", "it", "nl",    "pl",   "pt",
                                  "tr", "ru", "ar", "ja", "ko", "zh_CN", "zh_TW"};

using Languages = kit::WindowTest;
using namespace std::chrono_literals;

/// Context and source text: what the code asks a translation for.
using Message = std::pair<QString, QString>;

struct Sheet {
    std::set<Message> messages;
    QStringList untranslated;
};

Sheet readSheet(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("Cannot read " + path.toStdString());
    Sheet sheet;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source")) sheet.messages.emplace(context, source = xml.readElementText());
        if (xml.name() == QLatin1String("translation") &&
            (xml.attributes().value("type") == QLatin1String("unfinished") || xml.readElementText().isEmpty()))
            sheet.untranslated << context + ": " + source;
    }
    if (xml.hasError()) throw std::runtime_error(path.toStdString() + ": " + xml.errorString().toStdString());
    return sheet;
}

/// What is in `a` and not in `b`, one line each.
QString missing(const std::set<Message>& a, const std::set<Message>& b) {
    QStringList lines;
    for (const Message& message : a)
        if (!b.contains(message)) lines << message.first + ": " + message.second;
    return lines.join('\n');
}

/// The complaints of the extractor about a text whose context it had to guess: there the code may ask under another.
QStringList guessedContexts(const QString& diagnostics) {
    static const QRegularExpression guess("lacks Q_OBJECT|without context|Cannot invoke tr|unknown namespace/class");
    return diagnostics.split('\n').filter(guess);
}

// The code asks for a text under the context of its class, namespace included, or of its QML file; a sheet that
// files it under another leaves it in English. A class without its own meta-object asks under its base's name.
TEST(LanguageSheets, HoldEveryTextOfTheCodeUnderItsContext) {
    const kit::TempFolder folder;
    const QString extracted = QString::fromStdString(folder / "asked.ts");
    QProcess lupdate;
    lupdate.setWorkingDirectory(VESTA_SOURCE_DIR);
    lupdate.start(VESTA_LUPDATE, {"-locations", "none", "-I", ".", "app", "host", "plugins", "-ts", extracted});
    const bool finished = lupdate.waitForFinished(60000);
    const QString diagnostics = QString::fromUtf8(lupdate.readAllStandardError());
    ASSERT_TRUE(finished && lupdate.exitCode() == 0) << diagnostics.toStdString();
    EXPECT_EQ(guessedContexts(diagnostics).join('\n'), QString());
    const std::set<Message> asked = readSheet(extracted).messages;
    ASSERT_GT(asked.size(), 100u);

    const QDir sheets(VESTA_SOURCE_DIR "/app/translations");
    const QStringList names = sheets.entryList({"*.ts"});
    EXPECT_EQ(names.size(), 15);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const Sheet sheet = readSheet(sheets.filePath(name));
        EXPECT_EQ(missing(asked, sheet.messages), QString()) << "asked for and not in the sheet";
        EXPECT_EQ(missing(sheet.messages, asked), QString()) << "in the sheet and asked for by nobody";
        EXPECT_EQ(sheet.untranslated.join('\n'), QString());
    }
}

// Longer texts wrap where English does not, and a layout that learns of it while a binding asks for its size makes
// Qt report a loop. The panel of the layout step is made anew in each language; the question stays open across the
// switch.
TEST_F(Languages, TheLayoutStepAndAnOpenDialogTakeEveryLanguageWithoutAWarning) {
    clickThrough({"fileMenu", "standardModel", "standardCube"});
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        click("step2");
        click("step3");
        item("layoutStart");
        evaluate("closeProjectQuestion.open()");
        speak(language);
        item("dialogCancel");
        screenshot(QString("layout_step_") + language);
        EXPECT_EQ(takeWarnings().join('\n'), QString());
        click("dialogCancel");
    }
}

// A new language evaluates every binding again; nothing that one sets up may then keep the window drawing.
TEST_F(Languages, TheWindowRestsAgainAfterASwitch) {
    clickThrough({"fileMenu", "standardModel", "standardCube"});
    for (const char* language : {"de", "ar", "en"}) {
        SCOPED_TRACE(language);
        speak(language);
        EXPECT_LT(busyShareOver(3s), kit::kMostBusyShareAtRest);
    }
}

/// The text properties of the item and all below it, shown or not, as "names/Type.property = text". A closed popup is
/// not below any item, and takes the window's ways when it opens. Types lose the numbers that QML gives them anew in
/// each run.
void addTexts(const QQuickItem& item, const QString& place, QStringList& texts) {
    static const QRegularExpression runNumber("_QML(TYPE)?_\\d+");
    const QString here = item.objectName().isEmpty() ? place : place + item.objectName() + '/';
    const QMetaObject* type = item.metaObject();
    for (int i = 0; i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (property.userType() != QMetaType::QString || property.name() == QByteArray("objectName")) continue;
        const QString text = property.read(&item).toString();
        if (!text.isEmpty())
            texts << here + QString(type->className()).remove(runNumber) + '.' + property.name() + " = " + text;
    }
    for (const QQuickItem* child : item.childItems()) addTexts(*child, here, texts);
}

QStringList textsOf(QQuickWindow& window) {
    QStringList texts;
    addTexts(*window.contentItem(), {}, texts);
    texts.sort();
    return texts;
}

/// The lines that `a` holds more often than `b`, marked "- ", and those that `b` holds more often, marked "+ ": an item
/// made twice counts.
QString differences(const QStringList& a, const QStringList& b) {
    std::map<QString, int> surplus;  // how many more times in `a` than in `b`
    for (const QString& line : a) ++surplus[line];
    for (const QString& line : b) --surplus[line];
    QStringList lines;
    for (const auto& [line, count] : surplus)
        for (int i = 0; i < std::abs(count); ++i) lines << (count > 0 ? "- " : "+ ") + line;
    return lines.join('\n');
}

// Whatever code puts together or sets once must follow the language as the texts of the sheets do: after a switch
// the window reads as one that started in the language, and after a switch back as before.
TEST_F(Languages, ASwitchedWindowReadsAsOneStartedInTheLanguage) {
    const auto addCube = [this] { clickThrough({"fileMenu", "standardModel", "standardCube"}); };
    const struct {
        const char *name, *language;
        std::function<void()> reach;
    } places[] = {
        {"two models chosen", "de",
         [&] {
             addCube();
             addCube();
             press(Qt::Key_A, Qt::ControlModifier);
         }},
        {"a tool with a hint", "ar",
         [&] {
             addCube();
             click("tool_lay-flat");
         }},
        {"a tool's choice", "de",
         [&] {
             addCube();
             click("tool_hollow");
             choose("hollowInfill", 1);
         }},
        {"a menu of entries that code lists", "de",
         [&] {
             clickThrough({"fileMenu", "standardModel"});
         }},
        {"the menu of a selection", "ko",
         [&] {
             addCube();
             clickAt(pointOf({0, 0, 10}), Qt::RightButton);
         }},
        {"the parameter dialog", "ja",
         [&] {
             addCube();
             clickThrough({"next", "moreParameters"});
         }},
        {"the support step", "fr",
         [&] {
             addCube();
             clickThrough({"step2", "supportEdit"});
         }},
        {"the layout step", "ru",
         [&] {
             addCube();
             click("step3");
         }},
        {"the export step", "zh_CN",
         [&] {
             addCube();
             click("step4");
         }},
        {"the shortcuts", "pl",
         [&] {
             clickThrough({"moreMenu", "helpMenu", "preferences", "shortcutGroup4"});
         }},
    };
    // Tool tips come and go with the pointer, which rests where none is.
    const auto texts = [this] {
        const QQuickItem* view = item("gLQuickItem");
        hoverAt(view->mapToScene({view->width() / 2, view->height() * 0.8}).toPoint());
        return textsOf(window());
    };
    for (const auto& [name, language, reach] : places) {
        SCOPED_TRACE(name);
        reach();
        const QStringList english = texts();
        speak(language);
        const QStringList switched = texts();
        speak("en");
        EXPECT_EQ(differences(english, texts()), QString()) << "back in English";
        speak(language);
        restart();
        reach();
        EXPECT_EQ(differences(texts(), switched), QString()) << "started in " << language << " or switched";
        speak("en");
        restart();
    }
}

using kit::isShownItem;

/// The shown texts below the item that wrap, and yet hold a word wider than their lines, which must then be split or
/// stick out. Words end at white space, as in the languages of Europe.
void addSplitWords(const QQuickItem& item, QStringList& found) {
    if (!isShownItem(item)) return;
    if (item.inherits("QQuickText") && item.property("wrapMode").toInt() != 0) {
        const QFontMetricsF metrics(item.property("font").value<QFont>());
        const qreal line =
            item.width() - item.property("leftPadding").toReal() - item.property("rightPadding").toReal();
        const QString text = item.property("text").toString();
        for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
            if (metrics.horizontalAdvance(word) > line + 0.5)
                found << QString("\"%1\" in \"%2\", %3 px wide").arg(word, text).arg(line);
        }
    }
    for (const QQuickItem* child : item.childItems()) addSplitWords(*child, found);
}

/// Whether the item is a card, a panel that floats over the scene: what it holds must stay on it.
bool isCard(const QQuickItem& item) {
    for (const QMetaObject* type = item.metaObject(); type; type = type->superClass()) {
        if (QByteArray(type->className()).startsWith("Card_QMLTYPE")) return true;
    }
    return false;
}

/// The shown items below the item that draw outside the part of the window in which they can be seen: beyond the
/// left or right edge of a view that clips them or of the card that holds them, or under a scroll bar.
void addHiddenParts(const QQuickItem& item, qreal left, qreal right, QStringList& found, QString place = {}) {
    if (!isShownItem(item) || item.inherits("QQuickScrollBar")) return;
    if (!item.objectName().isEmpty()) place = item.objectName();
    const QRectF area = item.mapRectToScene(item.boundingRect());
    if (item.flags() & QQuickItem::ItemHasContents && area.width() > 0 &&
        (area.left() < left - 0.5 || area.right() > right + 0.5)) {
        found << QString("a part of %1 spans %2 to %3, outside %4 to %5")
                     .arg(place)
                     .arg(area.left())
                     .arg(area.right())
                     .arg(left)
                     .arg(right);
    }
    if (item.clip() || isCard(item)) {
        left = std::max(left, area.left());
        right = std::min(right, area.right());
    }
    for (const QQuickItem* child : item.childItems()) {
        if (child->inherits("QQuickScrollBar") && isShownItem(*child))
            right = std::min(right, child->mapRectToScene(child->boundingRect()).left());
    }
    for (const QQuickItem* child : item.childItems()) addHiddenParts(*child, left, right, found, place);
}

// The languages with the longest texts: a label wraps between words, every text fits its control, and nothing lies
// under the edge of its panel or its scroll bar.
TEST_F(Languages, EveryTextOfTheNarrowPanelsFitsAndShowsWhole) {
    const auto faults = [this] {
        QStringList found;
        QQuickItem& shown = *window().contentItem();
        addSplitWords(shown, found);
        kit::addCutTexts(shown, found);
        addHiddenParts(shown, 0, window().width(), found);
        return found.join('\n');
    };
    for (const char* language : {"ru", "fr", "de", "es", "pt"}) {
        SCOPED_TRACE(language);
        speak(language);
        clickThrough({"fileMenu", "standardModel", "standardCube"});
        EXPECT_EQ(faults(), QString()) << "beside the scene";
        for (const char* tool : {"tool_move", "tool_rotate", "tool_scale", "tool_clone", "tool_layout", "tool_hole",
                                 "tool_hollow", "tool_split", "tool_lettering", "tool_honeycomb"}) {
            click(tool);
            EXPECT_EQ(faults(), QString()) << tool;
            if (QString(tool) == "tool_scale") screenshot(QString("scale_") + language);
            click("panelClose");
        }
        clickThrough({"step2", "supportEdit"});
        for (int tab = 0; tab < 4; ++tab) {
            click("supportTab" + QString::number(tab));
            EXPECT_EQ(faults(), QString()) << "support tab " << tab;
        }
        screenshot(QString("supports_") + language);
        click("supportProfiles");
        item("choice0");
        EXPECT_EQ(faults(), QString()) << "profile list";
        screenshot(QString("profiles_") + language);
        press(Qt::Key_Escape);
        click("supportAdvanced");
        EXPECT_EQ(faults(), QString()) << "advanced support settings";
        click("step3");
        EXPECT_EQ(faults(), QString()) << "layout step";
        click("step4");
        EXPECT_EQ(faults(), QString()) << "export step";
        screenshot(QString("export_step_") + language);
        click("addPrinter");
        item("addPrinterDialog");
        EXPECT_EQ(faults(), QString()) << "printer catalogue";
        screenshot(QString("printer_catalogue_") + language);
        restart();
    }
}

TEST_F(Languages, ShortcutsNameTheirKeysInTheLanguage) {
    const struct {
        const char *language, *scale, *undo, *newProject, *saveProject, *deleteKey, *select;
    } cases[] = {
        {"en", "Scale (Ctrl+R)", "Undo (Ctrl+Z)", "Ctrl + N", "Ctrl + Shift + S", "Delete", "Ctrl + Left button"},
        {"de", "Skalieren (Strg+R)", "Rückgängig (Strg+Z)", "Strg + N", "Strg + Umschalt + S", "Entf",
         "Strg + Linksklick"},
        {"fr", "Échelle (Ctrl+R)", "Annuler (Ctrl+Z)", "Ctrl + N", "Ctrl + Maj + S", "Suppr", "Ctrl + clic gauche"},
        {"es", "Escalar (Ctrl+R)", "Deshacer (Ctrl+Z)", "Ctrl + N", "Ctrl + Mayús + S", "Supr",
         "Ctrl + clic izquierdo"},
    };
    clickThrough({"fileMenu", "standardModel", "standardCube"});
    EXPECT_EQ(textOf("tool_lay-flat"), "Lay Flat (B)");
    for (const auto& [language, scale, undo, newProject, saveProject, deleteKey, select] : cases) {
        SCOPED_TRACE(language);
        speak(language);
        EXPECT_EQ(textOf("tool_scale"), scale);
        EXPECT_EQ(textOf("tool_undo"), undo);
        clickThrough({"moreMenu", "helpMenu", "preferences", "shortcutGroup0"});
        EXPECT_EQ(textOf("shortcutKeys0"), newProject);
        EXPECT_EQ(textOf("shortcutKeys2"), saveProject);
        click("shortcutGroup4");
        EXPECT_EQ(textOf("shortcutKeys2"), deleteKey);
        EXPECT_EQ(textOf("shortcutKeys4"), select);
        screenshot(QString("shortcuts_") + language);
        click("dialogClose");
    }
}

}  // namespace
