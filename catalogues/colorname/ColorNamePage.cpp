#include "shell/MainWindow.h"

bool MainWindow::MakeColorNameControl(std::string_view, int) { return false; }
