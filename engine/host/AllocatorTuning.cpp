#include "engine/host/AllocatorTuning.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void tuneAllocatorForFrames() {
#if defined(__GLIBC__)
    // Fixing both also stops glibc's own threshold adjustment, so the behaviour does not drift.
    mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
    mallopt(M_MMAP_THRESHOLD, kMappedBlock);
#endif
}

void releaseFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
