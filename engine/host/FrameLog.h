// One line per frame for play benchmarks, written when a run is given
// --frame-log FILE: when the frame ended (CLOCK_MONOTONIC seconds, the clock
// a launcher can read before starting the process), the main thread's CPU
// time for the frame, the draw calls and quads of the picture on screen (the
// last one drawn), the resident memory, the script line running, whether the
// frame was drawn (1) or the last picture stayed (0), the CPU time used so far
// by the main thread and by the whole process (every thread: the GL driver
// draws in its own), and the program's "scene" print answer.
// Does not interpret the figures; bench/play does.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace engine {

class FrameLog {
public:
    FrameLog() = default;
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;
    ~FrameLog();

    // False, with a line on stderr, when the file cannot be made.
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }

    // Marks the start of a frame's work on the main thread.
    void beginFrame();
    // Writes the frame's line.
    void endFrame(std::size_t drawCalls, std::size_t quads, int scriptLine, bool drawn);

private:
    std::FILE* file_ = nullptr;
    double frameStartCpu_ = 0;
    long long frame_ = 0;
};

}  // namespace engine
