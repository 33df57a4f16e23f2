#include "shell/MainWindow.h"

bool MainWindow::MakeFrenchControl(std::string_view, int) { return false; }
