#pragma once
// The controls of both tool strips, made with their design values and handlers by the parts
// that own them: the eyedropper, the memory swatches, the mixer, the picker and reset buttons.
#include "shell/Makers.h"

namespace tools {

shell::MakerTable Makers();

}  // namespace tools
