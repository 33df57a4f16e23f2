#include "shell/MainWindow.h"

bool MainWindow::MakeToolsControl(std::string_view, int) { return false; }
void MainWindow::Snapgrab() {}
