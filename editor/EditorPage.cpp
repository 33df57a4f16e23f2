#include "shell/MainWindow.h"

bool MainWindow::MakeEditorControl(std::string_view, int) { return false; }
void MainWindow::MakePicture(int64_t, int64_t) {}
