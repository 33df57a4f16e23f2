#include "platform/core/Memory.h"

#include <malloc.h>

namespace platform::Memory {

void ReturnLargeBlocksWhenFreed() {
    // glibc raises its mapping threshold to the largest mapped block freed so far (the
    // first paint frees a 9 MB fill buffer) and its trim threshold to twice that: every
    // screen capture after that came from the heap and stayed there once freed. Fixed
    // thresholds switch that adjustment off.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024);
}

void ReturnFreePages() { malloc_trim(0); }

}  // namespace platform::Memory
