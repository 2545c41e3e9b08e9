// The C library's allocator settings for a frame loop. Mesa's software rasteriser takes and frees
// megabytes of binning memory every frame in blocks below the mapping threshold; with the default
// settings the heap top is handed back to the kernel after every frame and faulted in again on the
// next one, a third of the main thread's time with thousands of sprites. Does nothing on C libraries
// without these settings.
#pragma once

namespace engine {

// Keeps up to kKeptHeapTop bytes of freed heap for reuse and maps only blocks from kMappedBlock up
// on their own. Safe to call more than once.
void tuneAllocatorForFrames();

inline constexpr int kKeptHeapTop = 64 << 20;
inline constexpr int kMappedBlock = 4 << 20;

}  // namespace engine
