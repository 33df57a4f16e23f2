/*
 * Fills the menu bar with a File and an Edit menu, each made by one BuildMenu call from a heading
 * and its list of items.
 */
#include "guidebrows/MainMenuBar.h"

using Kind = platform::MenuItem::Kind;
using platform::BuildMenu;

namespace guidebrows {

MainMenuBar& MainMenuBar::Shared() {
    // A local static is constructed once even when threads race for it, and it lives until the
    // program exits, so pointers kept to it hold until then.
    static MainMenuBar bar;
    return bar;
}

MainMenuBar::MainMenuBar() {
    Untitled0();
    Untitled1();
}

void MainMenuBar::Untitled0() {
    BuildMenu(*this, {"FileMenu", Kind::Plain, "ファイル", "", true},
              {{"FileQuit", Kind::Quit, "終了", "Cmd+Q", true}});
}

void MainMenuBar::Untitled1() {
    BuildMenu(*this, {"EditMenu", Kind::Plain, "編集", "", true},
              {{"EditUndo", Kind::Plain, "取り消す", "Cmd+Z", true},
               {"EditSeparator1", Kind::Plain, "-", "", true},
               {"EditCut", Kind::Plain, "カット", "Cmd+X", true},
               {"EditCopy", Kind::Plain, "コピー", "Cmd+C", true},
               {"EditPaste", Kind::Plain, "貼り付け", "Cmd+V", true},
               {"EditClear", Kind::Plain, "削除", "", true},
               {"EditSeparator2", Kind::Plain, "-", "", true},
               {"EditSelectAll", Kind::Plain, "すべてを選択", "Cmd+A", true}});
}

}  // namespace guidebrows
