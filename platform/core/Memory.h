#pragma once
// How freed memory goes back to the system. glibc keeps what it frees for later use
// unless told otherwise; a program that makes a few large pictures now and then, and
// many small blocks in a burst, would otherwise stay at its largest size.
namespace platform::Memory {

// From now on every large block (a picture, a decoded screen capture) goes back to the
// system as soon as it is freed. Call once at start.
void ReturnLargeBlocksWhenFreed();

// Hands back the free pages among the blocks still in use: for after a burst of small
// blocks that are gone again, such as a dialog's.
void ReturnFreePages();

}  // namespace platform::Memory
