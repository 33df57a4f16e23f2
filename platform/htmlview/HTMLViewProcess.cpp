// Apart from the view, so that the layout process's program takes nothing of the view's widgets.
#include "platform/html/Probe.h"
#include "platform/htmlview/HTMLView.h"

namespace platform {

int HTMLView::RunLayoutProcess(int argc, char** argv) { return html::RunProbe(argc, argv); }

void HTMLView::StartLayoutProcess() { html::StartProbeAhead(); }

}  // namespace platform
