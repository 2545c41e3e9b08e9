// Handing freed heap memory back to the system, so a process that let go of a
// screen's pictures also shrinks. Big blocks (decoded pictures, the driver's
// texture storage) get pages of their own that go back the moment they are
// freed; the rest of the heap is trimmed when asked. Does nothing where the C
// library offers neither (only glibc is tuned). Does not free anything itself.
#pragma once

#include <cstddef>

namespace engine {

// Blocks of this size and more are mapped on their own.
constexpr std::size_t kOwnPagesBlockBytes = 1 << 20;

// Fixes the threshold above; call once at start-up, before pictures load.
// Otherwise glibc raises it to the largest block freed so far, and a heap
// with freed textures in its middle cannot shrink.
void useOwnPagesForBigBlocks();
// Returns the free pages inside the heap to the system.
void releaseFreedHeap();

}  // namespace engine
