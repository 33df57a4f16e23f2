/*
 * Holds the viewer's menu bar to one table of expected entries, from two sides. The first test
 * reads the shared bar's own menus and items and needs no window; the second starts the program
 * through the Viewer fixture and reads the Qt actions that its window shows. Both look entries up
 * by the table's names, so a changed entry is edited there once, while the expected menu sizes are
 * written out in the first test.
 */
#include "tests/guidebrows/ViewerTest.h"

#include "guidebrows/MainMenuBar.h"

using guidebrows::MainMenuBar;
using guidebrows_test::Viewer;
using Kind = platform::MenuItem::Kind;

namespace {

// The Edit rows stand in menu order, because the first test also compares their positions.
const struct Entry {
    const char* menu;
    const char* name;
    Kind kind;
    const char* text;
    const char* shortcut;  // as the window shows it
} kEntries[] = {
    {"FileMenu", "FileQuit", Kind::Quit, "終了", "Ctrl+Q"},
    {"EditMenu", "EditUndo", Kind::Plain, "取り消す", "Ctrl+Z"},
    {"EditMenu", "EditSeparator1", Kind::Plain, "-", ""},
    {"EditMenu", "EditCut", Kind::Plain, "カット", "Ctrl+X"},
    {"EditMenu", "EditCopy", Kind::Plain, "コピー", "Ctrl+C"},
    {"EditMenu", "EditPaste", Kind::Plain, "貼り付け", "Ctrl+V"},
    {"EditMenu", "EditClear", Kind::Plain, "削除", ""},
    {"EditMenu", "EditSeparator2", Kind::Plain, "-", ""},
    {"EditMenu", "EditSelectAll", Kind::Plain, "すべてを選択", "Ctrl+A"},
};

}  // namespace

TEST(MainMenuBarTest, OneSharedBarOfTwoMenusWithOneAndEightEntriesInOrder) {
    MainMenuBar& bar = MainMenuBar::Shared();
    EXPECT_EQ(&MainMenuBar::Shared(), &bar);
    ASSERT_EQ(bar.Menus().size(), 2u);
    EXPECT_EQ(bar.Menus()[0]->Name, "FileMenu");
    EXPECT_EQ(bar.Menus()[0]->Value, "ファイル");
    EXPECT_EQ(bar.Menus()[1]->Name, "EditMenu");
    EXPECT_EQ(bar.Menus()[1]->Value, "編集");
    // Asserted, so that a short menu ends the test before Items()[edit++] could run past its end.
    ASSERT_EQ(bar.Find("FileMenu")->Items().size(), 1u);
    ASSERT_EQ(bar.Find("EditMenu")->Items().size(), 8u);
    // Advances on Edit rows alone: FileQuit leaves it at 0, EditUndo is compared with Items()[0]
    // and EditSelectAll with Items()[7].
    size_t edit = 0;
    for (const auto& e : kEntries) {
        const platform::MenuItem* item = bar.Find(e.menu)->Child(e.name);
        ASSERT_NE(item, nullptr) << e.name;
        if (std::string(e.menu) == "EditMenu") EXPECT_EQ(bar.Find("EditMenu")->Items()[edit++].get(), item);
        EXPECT_EQ(item->GetKind(), e.kind) << e.name;
        EXPECT_EQ(item->Value, e.text) << e.name;
        EXPECT_TRUE(item->AutoEnabled) << e.name;
        EXPECT_TRUE(item->Visible) << e.name;
    }
    EXPECT_TRUE(bar.Find("FileMenu")->AutoEnabled);
    EXPECT_TRUE(bar.Find("EditMenu")->AutoEnabled);
}

TEST_F(Viewer, TheWindowShowsTheSameBarWithItsShortcuts) {
    guidebrows::MW& w = Start();
    EXPECT_EQ(guidebrows::startup::TheApp().GetMenuBar(), &MainMenuBar::Shared());
    for (const auto& e : kEntries) {
        // Separators are skipped; EditClear is still checked, with an empty shortcut.
        if (std::string(e.text) == "-") continue;
        QAction* a = Item(w, e.name);
        ASSERT_NE(a, nullptr) << e.name;
        EXPECT_EQ(a->text().toStdString(), e.text) << e.name;
        EXPECT_EQ(a->shortcut().toString().toStdString(), e.shortcut) << e.name;
    }
}
