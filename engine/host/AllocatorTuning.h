// The C library's allocator settings for a frame loop. Mesa's software rasteriser takes and frees
// megabytes of binning memory every frame in blocks below the mapping threshold; with the default
// settings the heap top is handed back to the kernel after every frame and faulted in again on the
// next one, a third of the main thread's time with thousands of sprites. What is kept is handed back
// when asked (releaseFreedHeap; the Stage asks when a screen has been left). Does nothing on C
// libraries without these settings.
#pragma once

namespace engine {

// Keeps up to kKeptHeapTop bytes of freed heap for reuse and maps only blocks from kMappedBlock up
// on their own. Safe to call more than once.
void tuneAllocatorForFrames();
// Returns every free page of the heap to the kernel, the kept top included.
void releaseFreedHeap();

inline constexpr int kKeptHeapTop = 64 << 20;
inline constexpr int kMappedBlock = 4 << 20;

}  // namespace engine
