/*
 * Builds the program's menu bar out of literal item designs. The constructor runs the four
 * Untitled methods in turn, which fixes the order of the menus from left to right; each passes one
 * top item and its list of items to Build, which has MakeItem turn the designs into MenuItem
 * objects and hands their ownership over through Append.
 */
#include "shell/TintwellMenu.h"

#include <memory>

using platform::MenuItem;
using Kind = MenuItem::Kind;

namespace {

struct ItemDesign {
    const char* name;
    Kind kind;
    const char* text;
    const char* shortcut;
    bool autoEnabled;
};

std::unique_ptr<MenuItem> MakeItem(const ItemDesign& d) {
    auto item = std::make_unique<MenuItem>(d.kind);
    item->Name = d.name;
    item->AutoEnabled = d.autoEnabled;
    item->Value = d.text;
    item->Visible = true;
    // The first character is read without a null check, so a design without a shortcut passes ""
    // and not nullptr.
    if (*d.shortcut) item->Shortcut = d.shortcut;
    return item;
}

void Build(Menu& bar, const ItemDesign& top, std::initializer_list<ItemDesign> items) {
    // The top item goes in first, because the loop looks it up in the bar by name for each of its
    // items.
    bar.Append(MakeItem(top));
    for (const ItemDesign& d : items) bar.Find(top.name)->Append(MakeItem(d));
}

}  // namespace

Menu& Menu::Shared() {
    // Made on the first call; later calls get the same bar.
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
    Build(*this, {"UntitledMenu2", Kind::Plain, "ファイル", "", false},
          {{"FileQuit", Kind::Quit, "終了", "Cmd+Q", true},
           {"UntitledMenu7", Kind::Plain, "", "", false}});
}

void Menu::Untitled1() {
    Build(*this, {"UntitledMenu0", Kind::Plain, "編集", "", false},
          {{"EditUndo", Kind::Plain, "取り消し", "Cmd+Z", false},
           {"UntitledMenu1", Kind::Plain, "-", "", false},
           {"EditCut", Kind::Plain, "カット", "Cmd+X", false},
           {"EditCopy", Kind::Plain, "コピー", "Cmd+C", true},
           {"EditPaste", Kind::Plain, "ペースト", "Cmd+V", false},
           {"EditClear", Kind::Plain, "クリア", "", false},
           {"UntitledMenu6", Kind::Plain, "", "", false},
           {"UntitledMenu5", Kind::ApplicationMenu, "", "", false}});
}

// With an empty list the loop in Build does not run, so this menu has a top item and nothing under
// it.
void Menu::Untitled2() { Build(*this, {"UntitledMenu4", Kind::Plain, "", "", false}, {}); }

void Menu::Untitled3() {
    Build(*this, {"HelpMenu", Kind::Plain, "ヘルプ", "", true},
          {{"Help", Kind::Plain, "Tintwell ヘルプ", "", true},
           {"About", Kind::ApplicationMenu, "Borvane について...", "", true}});
}
