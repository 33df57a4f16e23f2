#pragma once
// The help viewer's one menu bar, shared by the application and the help window. It
// carries no handlers: Quit is the layer's own, and the view serves the Edit items.
#include "platform/application/Menu.h"

namespace guidebrows {

class MainMenuBar : public platform::MenuBar {
public:
    // Built on the first request; a build that fails leaves no instance behind.
    static MainMenuBar& Shared();

    MainMenuBar();  // runs Untitled0, then Untitled1
    void Untitled0();
    void Untitled1();
};

}  // namespace guidebrows
