// A native host's process gives large blocks back to the system when they are freed: once a big
// block has gone (which makes glibc's own threshold move up past it), a picture-sized block is
// still mapped on its own rather than carved from the heap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "hosts/common/ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)

// Whether a block of `bytes` allocated now is mapped on its own.
bool mappedOnItsOwn(size_t bytes) {
    const size_t before = mallinfo2().hblks;
    void* p = std::malloc(bytes);
    std::memset(p, 1, bytes);
    const bool mapped = mallinfo2().hblks > before;
    std::free(p);
    return mapped;
}

TEST(ProcessMemory, PictureSizedBlocksStayMappedAfterABigOneWasFreed) {
    vx::host::keepLargeBlocksMapped();
    void* big = std::malloc(16 << 20);  // a 2048 x 2048 page's pixels
    std::memset(big, 1, 16 << 20);
    std::free(big);
    EXPECT_TRUE(mappedOnItsOwn(1 << 20));
    EXPECT_TRUE(mappedOnItsOwn(300 << 10));
    EXPECT_FALSE(mappedOnItsOwn(64 << 10)) << "small blocks stay on the heap";
}

#else
TEST(ProcessMemory, NothingToSetUpWithoutGlibc) {
    vx::host::keepLargeBlocksMapped();
}
#endif

}  // namespace
