// Linked into the suites that draw with GL: keeps the software GL driver loaded for the whole run. The
// driver frees some blocks only when its process ends; unloaded early (when the last GL context goes),
// those blocks would show as leaks of an unnamed module under LeakSanitizer. Pinned, they stay
// reachable, so nothing needs suppressing and our own leaks still show.
#include <dlfcn.h>

namespace {

#ifdef GRAPHICS_DRIVER_FILE
[[maybe_unused]] void* const pinned = dlopen(GRAPHICS_DRIVER_FILE, RTLD_LAZY | RTLD_NODELETE);
#endif

}  // namespace
