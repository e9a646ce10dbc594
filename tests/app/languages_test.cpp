#include <QQuickItem>

#include "tests/app/window_driver.h"

namespace {

const char* const kLanguages[] = {"en", "de", "es", "fr", "it", "nl",    "pl",   "pt",
                                  "tr", "ru", "ar", "ja", "ko", "zh_CN", "zh_TW"};

using Languages = kit::WindowTest;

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

}  // namespace
