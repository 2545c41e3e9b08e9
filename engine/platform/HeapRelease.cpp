/*
 * Tunes glibc's allocator through mallopt and malloc_trim; with other C libraries both functions
 * do nothing.
 */
#include "engine/platform/HeapRelease.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void useOwnPagesForBigBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnPagesBlockBytes));
#endif
}

void releaseFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
