#include <QQuickItem>

#include "tests/app/window_driver.h"

namespace {

using Controls = kit::WindowTest;

// A tab shows its page: clicking the one already shown keeps it lit, and another still takes the light.
TEST_F(Controls, ClickingTheCurrentTabKeepsItLit) {
    const auto lit = [this](const QString& name) { return item(name)->property("selected").toBool(); };
    clickThrough({"moreMenu", "helpMenu", "preferences"});
    for (const char* page : {"ShortcutPage", "ShortcutPage", "MousePage", "MousePage"}) {
        click(page);
        EXPECT_TRUE(lit(page)) << page;
    }
    EXPECT_FALSE(lit("ShortcutPage"));
    click("dialogClose");

    clickThrough({"fileMenu", "standardModel", "standardCube"});
    // The tools beside the scene: Move stays in use when it is clicked again.
    for (const char* tool : {"tool_move", "tool_move", "tool_rotate", "tool_move", "tool_move"}) {
        click(tool);
        EXPECT_TRUE(lit(tool)) << tool;
        EXPECT_EQ(lit("tool_rotate"), QString(tool) == "tool_rotate") << tool;
    }

    clickThrough({"step2", "supportEdit"});
    for (const int tab : {0, 0, 2, 2, 0}) {
        click("supportTab" + QString::number(tab));
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(lit("supportTab" + QString::number(other)), other == tab) << other << " after " << tab;
    }
}

// Escape closes a menu and leaves the bar as it was: one click opens the next.
TEST_F(Controls, AfterEscapeOneClickOpensAnotherMenu) {
    click("fileMenu");
    item("standardModel");
    press(Qt::Key_Escape);
    EXPECT_FALSE(isShown("standardModel"));
    click("editMenu");
    EXPECT_TRUE(isShown("deselectAll"));
    screenshot("edit_menu_after_escape");
    // A click on the open menu's title still closes it, and the next opens it again.
    click("editMenu");
    EXPECT_FALSE(isShown("deselectAll"));
    click("editMenu");
    EXPECT_TRUE(isShown("deselectAll"));
}

}  // namespace

namespace {

/// The cut texts below the topmost shown item of that name.
QString cutTextsBelow(QQuickItem* item) {
    QStringList found;
    kit::addCutTexts(*item, found);
    return found.join('\n');
}

// The longest choice of the hollowing's infill reads whole in its box and in the list, and the list closes without
// a word.
TEST_F(Controls, TheInfillChoicesReadWholeInRussian) {
    speak("ru");
    clickThrough({"fileMenu", "standardModel", "standardCube", "tool_hollow", "hollowInfill"});
    screenshot("hollow_infill_list_ru");
    EXPECT_EQ(cutTextsBelow(item("choice1")->parentItem()), QString());
    click("choice1");
    screenshot("hollow_infill_ru");
    EXPECT_EQ(cutTextsBelow(item("hollowInfill")), QString());
    EXPECT_EQ(takeWarnings().join('\n'), QString());
}

}  // namespace
