// Keeps the GL driver that a context loaded in memory until the process ends. Some drivers free part
// of their memory only at process exit; unloaded with the last context (a test that opens and closes
// windows, a window closed before quitting), that memory becomes unreachable and leak checkers report
// it as a leak of a module they can no longer name. It changes nothing else: the next context would
// load the same driver again anyway.
#pragma once

namespace engine {

// Call with a current context. Marks every loaded DRI driver ("*_dri.so") as never to be unloaded.
void keepGraphicsDriverLoaded();

}  // namespace engine
