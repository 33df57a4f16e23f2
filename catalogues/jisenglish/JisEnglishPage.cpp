#include "shell/MainWindow.h"

bool MainWindow::MakeJisEnglishControl(std::string_view, int) { return false; }
