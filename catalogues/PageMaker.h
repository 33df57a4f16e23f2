#pragma once
// The steps every catalogue page's maker takes for a control: add it to the window under its
// set's name, stand it on the page, give it its design values and wire its press.
#include <string>

#include "platform/Controls.h"
#include "platform/Design.h"
#include "app/MainWindow.h"

namespace catalogues {

using SwatchPress = bool (shell::MainWindow::*)(platform::Rectangle&, int, int);

// Member d.index of a swatch set, its presses handed to press.
platform::Rectangle& MakeSwatch(shell::MainWindow& w,
                                shell::MainWindow::Set<platform::Rectangle>& set, int page,
                                const platform::SwatchDesign& d, bool transparent,
                                SwatchPress press);

// Member d.index of a label set.
platform::Label& MakeLabel(shell::MainWindow& w, shell::MainWindow::Set<platform::Label>& set,
                           int page, const platform::LabelDesign& d);
// The same with the text a column joins from its entries.
platform::Label& MakeLabel(shell::MainWindow& w, shell::MainWindow::Set<platform::Label>& set,
                           int page, platform::LabelDesign d, const std::string& text);

// A hidden name list with its rows.
void MakeNameList(shell::MainWindow& w, platform::PopupMenu& list, int page,
                  platform::NameListDesign d, const std::string& rows);

}  // namespace catalogues
