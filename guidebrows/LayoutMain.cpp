// The help viewer's layout process: it lays out each page first, under limits of time and
// memory, so that no page can hold the viewer's window. The viewer starts it; it reads only
// what the viewer hands it.
#include "platform/htmlview/HTMLView.h"

int main(int argc, char** argv) { return platform::HTMLView::RunLayoutProcess(argc, argv); }
