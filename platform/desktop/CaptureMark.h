#pragma once
// How Snapgrab hands its capture to the program that started it, and how its picture on the
// clipboard is told from any other. Plain C++, shared by both programs.
//
// The program that starts it passes a socket (SOCK_SEQPACKET) as the descriptor after
// kHandoverOption. Snapgrab sends on it one message: a Handover, with the pixels' memory file
// as its one SCM_RIGHTS descriptor: a memfd sealed against writing, growing and shrinking, of
// exactly stride * height bytes, rows top first, each pixel 0xffRRGGBB in the machine's byte
// order. So the pixels never cross the display server a second time, and no other program
// can hand over a picture in its place.
//
// On the clipboard Snapgrab offers the picture to other programs, each picture type written
// when asked for, with the token given after kTokenOption beside it as the data of kTokenType.
#include <cstdint>

namespace platform::capture {

inline constexpr char kTokenOption[] = "--token";
inline constexpr char kTokenType[] = "application/x-snapgrab-token";
inline constexpr char kHandoverOption[] = "--handover-fd";

inline constexpr uint32_t kHandoverMagic = 0x53475031;  // "SGP1"
inline constexpr uint32_t kFormatRgb32 = 1;

struct Handover {
    uint32_t magic = kHandoverMagic;
    uint32_t width = 0, height = 0;
    uint32_t stride = 0;  // bytes from one row to the next
    uint32_t format = kFormatRgb32;
};

}  // namespace platform::capture
