#pragma once
// The colour value of the program: 0xAARRGGBB with alpha 0 opaque and 255 fully
// transparent. Plain C++ so that models and tables can use it without the GUI.
#include <cstdint>
#include <string>

namespace platform {

struct Color {
    uint32_t value = 0;

    constexpr Color() = default;
    constexpr explicit Color(uint32_t v) : value(v) {}

    static constexpr Color RGB(int r, int g, int b, int a = 0) {
        return Color((uint32_t(a & 0xFF) << 24) | (uint32_t(r & 0xFF) << 16) |
                     (uint32_t(g & 0xFF) << 8) | uint32_t(b & 0xFF));
    }
    constexpr int Red() const { return int((value >> 16) & 0xFF); }
    constexpr int Green() const { return int((value >> 8) & 0xFF); }
    constexpr int Blue() const { return int(value & 0xFF); }
    constexpr int Alpha() const { return int((value >> 24) & 0xFF); }
    constexpr Color Opaque() const { return Color(value & 0x00FFFFFFu); }

    friend constexpr bool operator==(Color a, Color b) { return a.value == b.value; }
    friend constexpr bool operator!=(Color a, Color b) { return a.value != b.value; }
};

// "&hAARRGGBB", the text form used wherever a colour is stored as text.
std::string ColorToText(Color c);
// Reads ColorToText's form back; false for anything else.
bool ColorFromText(const std::string& text, Color& out);

}  // namespace platform
