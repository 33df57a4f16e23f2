#include "shell/MainWindow.h"

bool MainWindow::MakeJisJapaneseControl(std::string_view, int) { return false; }
