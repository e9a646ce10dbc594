#include <QQuickItem>
#include <chrono>

#include "tests/app/window_driver.h"
#include "tests/kit/processor_time.h"

namespace {

const char* const kLanguages[] = {"en", "de", "es", "fr", "it", "nl",    "pl",   "pt",
                                  "tr", "ru", "ar", "ja", "ko", "zh_CN", "zh_TW"};

using Languages = kit::WindowTest;
using namespace std::chrono_literals;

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
    constexpr auto kSettling = 1s, kIdle = 3s;
    constexpr double kMostBusyShare = 0.1;  // of one core; a window that draws on and on takes more than one
    clickThrough({"fileMenu", "standardModel", "standardCube"});
    for (const char* language : {"de", "ar", "en"}) {
        SCOPED_TRACE(language);
        speak(language);
        kit::runFor(kSettling);
        const double before = kit::processorSeconds();
        kit::runFor(kIdle);
        const double busyShare = (kit::processorSeconds() - before) / std::chrono::duration<double>(kIdle).count();
        EXPECT_LT(busyShare, kMostBusyShare);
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
