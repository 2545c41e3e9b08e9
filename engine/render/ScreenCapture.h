// Screen capture for the game: the next complete frame is written as a PNG
// and the callback learns whether it worked. Does not choose file names.
#pragma once

#include <functional>
#include <string>

namespace engine {

using CaptureCallback = std::function<void(bool ok, const std::string& path)>;

// `fileName` relative to the writable directory, or absolute. The callback
// runs on the main thread during a later frame, with the full path; it reports
// false when the file could not be written or nothing draws with GL.
void captureScreen(const std::string& fileName, CaptureCallback done);

}  // namespace engine
