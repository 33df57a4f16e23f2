/*
 * Fills the program's one menu bar with four top-level menus. The first call to Shared constructs
 * the bar, and the constructor runs the four builders in turn; each hands BuildMenu the bar
 * itself, a description of one menu and the list of its items.
 */
#include "app/TintwellMenu.h"

using Kind = platform::MenuItem::Kind;
using platform::BuildMenu;

// The bar is built inside the first call, so whatever the builders need must be ready by then;
// later calls return the same object.
Menu& Menu::Shared() {
    static Menu menu;
    return menu;
}

Menu::Menu() {
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

void Menu::Untitled0() {
    BuildMenu(*this, {"UntitledMenu2", Kind::Plain, "ファイル", "", false},
              {{"FileQuit", Kind::Quit, "終了", "Cmd+Q", true},
               {"UntitledMenu7", Kind::Plain, "", "", false}});
}

void Menu::Untitled1() {
    BuildMenu(*this, {"UntitledMenu0", Kind::Plain, "編集", "", false},
              {{"EditUndo", Kind::Plain, "取り消し", "Cmd+Z", false},
               {"UntitledMenu1", Kind::Plain, "-", "", false},
               {"EditCut", Kind::Plain, "カット", "Cmd+X", false},
               {"EditCopy", Kind::Plain, "コピー", "Cmd+C", true},
               {"EditPaste", Kind::Plain, "ペースト", "Cmd+V", false},
               {"EditClear", Kind::Plain, "クリア", "", false},
               {"UntitledMenu6", Kind::Plain, "", "", false},
               {"UntitledMenu5", Kind::ApplicationMenu, "", "", false}});
}

void Menu::Untitled2() { BuildMenu(*this, {"UntitledMenu4", Kind::Plain, "", "", false}, {}); }

void Menu::Untitled3() {
    BuildMenu(*this, {"HelpMenu", Kind::Plain, "ヘルプ", "", true},
              {{"Help", Kind::Plain, "Tintwell ヘルプ", "", true},
               {"About", Kind::ApplicationMenu, "Borvane について...", "", true}});
}
