#pragma once
#include <string>

#include "platform/Color.h"

// Six upper-case hexadecimal digits RRGGBB; the alpha byte takes no part.
std::string ColorCode(platform::Color color);
