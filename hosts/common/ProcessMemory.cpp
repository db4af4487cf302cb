#include "hosts/common/ProcessMemory.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vx::host {

void keepLargeBlocksMapped() {
#if defined(__GLIBC__)
    // Setting it at all turns the moving threshold off; 256 KiB keeps small allocations, the
    // game's many nodes and strings, on the heap as before.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace vx::host
