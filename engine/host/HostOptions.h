// Command-line flags every host understands: --window WxH, --headless,
// --frames N, --screenshot PATH. Does not open windows or check that the
// screenshot path is writable.
#pragma once

#include <string>

namespace engine {

struct HostOptions {
    int windowWidth = 1024;
    int windowHeight = 768;
    bool headless = false;
    // Frames to run before quitting; 0 runs until the window closes.
    int frames = 0;
    // PNG file (or, for programs with several screens, a directory).
    std::string screenshot;

    // Reads the flags it knows and ignores the rest. False, with the reason in
    // *error, for a malformed value (missing, not a number, below 1).
    static bool parse(int argc, const char* const argv[], HostOptions& out, std::string* error = nullptr);
};

}  // namespace engine
