// Freed memory goes back to the system: a large block at once, even after a larger one
// was freed first; the pages that a burst of small blocks filled when asked.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Memory.h"

namespace {

constexpr size_t kMB = 1024 * 1024;

// Written all over, as a picture is drawn into, so that its pages are the program's.
void* Touched(size_t bytes) {
    void* p = std::malloc(bytes);
    std::memset(p, 0x5A, bytes);
    return p;
}

// Through a volatile pointer the compiler cannot drop a block that is only written.
void Free(void* p) {
    static void* volatile freeing;
    freeing = p;
    std::free(freeing);
}

// AddressSanitizer keeps its own heap: glibc's figures and thresholds do not apply there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif

long RssAnonKB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key)
        if (key == "RssAnon:" && status >> kb) return kb;
    return -1;
}

TEST(MemoryTest, APictureSizedBlockGoesBackWhenFreedAlsoAfterALargerOne) {
    if (kOwnAllocator) GTEST_SKIP() << "glibc's allocator is not the one in use";
    platform::Memory::ReturnLargeBlocksWhenFreed();
    // As the first paint's fill buffer: freed, it used to raise glibc's thresholds, so
    // that every later capture came from the heap and stayed there.
    Free(Touched(12 * kMB));
    const struct mallinfo2 before = mallinfo2();
    void* capture = Touched(5 * kMB);
    EXPECT_GE(mallinfo2().hblkhd, before.hblkhd + 5 * kMB) << "a mapping of its own";
    Free(capture);
    const struct mallinfo2 after = mallinfo2();
    EXPECT_LE(after.hblkhd, before.hblkhd);
    EXPECT_LT(after.arena, before.arena + kMB) << "the heap keeps no freed capture";
}

TEST(MemoryTest, ThePagesOfFreedSmallBlocksAmongKeptOnesGoBackWhenAsked) {
    if (kOwnAllocator) GTEST_SKIP() << "glibc's allocator is not the one in use";
    // 16 MB of small blocks, one in sixteen kept: what lies between is free but in use
    // by the heap, as a closed dialog's blocks are.
    std::vector<void*> blocks(16 * 1024);
    for (void*& b : blocks) b = Touched(1000);
    std::vector<void*> kept;
    for (size_t i = 0; i < blocks.size(); ++i)
        if (i % 16 == 0)
            kept.push_back(blocks[i]);
        else
            Free(blocks[i]);
    const long held = RssAnonKB();
    platform::Memory::ReturnFreePages();
    const long after = RssAnonKB();
    ASSERT_GT(held, 0);
    EXPECT_LT(after, held - 8 * 1024) << held << " kB before, " << after << " kB after";
    for (void* b : kept) Free(b);
}

}  // namespace
