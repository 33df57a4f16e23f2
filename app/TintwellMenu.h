#pragma once
// The one menu bar, shared by the application and the main window.
#include "platform/application/Menu.h"

class Menu : public platform::MenuBar {
public:
    static Menu& Shared();

    Menu();  // runs the four builders in order
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
};
