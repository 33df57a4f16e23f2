/*
 * Turns a colour into ten characters, &h plus eight hex digits, and back; reading accepts either
 * letter case.
 */
#include "platform/core/Color.h"

namespace platform {

namespace {

int HexDigitValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

}  // namespace

std::string ColorToText(Color c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "&h00000000";
    // Fills from the right, lowest four bits first: i = 0 writes text[9], i = 7 text[2].
    for (int i = 0; i < 8; ++i) text[9 - i] = kDigits[(c.value >> (4 * i)) & 0xF];
    return text;
}

bool ColorFromText(const std::string& text, Color& out) {
    if (text.size() != 10 || text[0] != '&' || (text[1] != 'h' && text[1] != 'H')) return false;
    uint32_t value = 0;
    for (size_t i = 2; i < text.size(); ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0) return false;
        value = (value << 4) | uint32_t(digit);
    }
    // Reached only when all eight digits parsed, so a failed read leaves out unchanged.
    out = Color(value);
    return true;
}

}  // namespace platform
