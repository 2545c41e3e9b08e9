// Opens a web address in the user's browser: fork and exec of `xdg-open` (found on PATH) with the
// address as its only argument, never through a shell, its own output going nowhere. It refuses anything
// but http and https.
#pragma once

#include <functional>
#include <string>

namespace BrowserLauncher {

// Starts `xdg-open address` and returns at once. `finished` (may be empty) runs on the main thread with
// true when xdg-open exited with status 0. False, and `finished` never runs, when the address is not a
// web address or the process cannot be started.
bool open(const std::string& address, std::function<void(bool opened)> finished);

}  // namespace BrowserLauncher
