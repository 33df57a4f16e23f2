#pragma once
#include <string>

#include "platform/core/Color.h"

namespace platform {

// Six upper-case hexadecimal digits RRGGBB; the alpha byte takes no part.
std::string ColorCode(Color color);

}  // namespace platform
