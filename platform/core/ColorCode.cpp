/*
 * Formats the low 24 bits as hex, filled from the right: 0x80FF8000 gives FF8000, zeros kept.
 */
#include "platform/core/ColorCode.h"

namespace platform {

std::string ColorCode(Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string code(6, '0');
    const uint32_t rgb = color.value & 0x00FFFFFFu;
    for (int i = 0; i < 6; ++i) code[5 - i] = kDigits[(rgb >> (4 * i)) & 0xF];
    return code;
}

}  // namespace platform
