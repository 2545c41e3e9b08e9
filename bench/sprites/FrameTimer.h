// Wall time, the main thread's CPU time and the whole process's (every thread:
// the GL driver rasterises in worker threads of its own) over the timed frames,
// printed as one result line that bench/sprites/run collects. Does not pace
// frames.
#pragma once

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace bench {

class FrameTimer {
public:
    // Starts the clocks; call after the warm-up frames.
    void start() {
        wallStart_ = std::chrono::steady_clock::now();
        cpuStart_ = cpuMs(RUSAGE_THREAD);
        processCpuStart_ = cpuMs(RUSAGE_SELF);
    }

    // "RESULT <renderer> <present path> <N> <wall ms/frame> <main-thread cpu ms/frame> <draw calls> <quads>
    // <process cpu ms/frame>"; a negative count prints as "n/a" (the renderer does not report it).
    void report(const char* renderer, const char* path, int count, int frames, long drawCalls, long quads) const {
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart_).count();
        const double cpu = cpuMs(RUSAGE_THREAD) - cpuStart_;
        const double processCpu = cpuMs(RUSAGE_SELF) - processCpuStart_;
        std::printf("RESULT %s %s %d %.3f %.3f ", renderer, path, count, wall / frames, cpu / frames);
        printCount(drawCalls);
        std::printf(" ");
        printCount(quads);
        std::printf(" %.3f\n", processCpu / frames);
    }

private:
    // RUSAGE_THREAD: the calling (main) thread; RUSAGE_SELF: every thread of the process.
    static double cpuMs(int who) {
        rusage usage{};
        getrusage(who, &usage);
        const auto ms = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
        };
        return ms(usage.ru_utime) + ms(usage.ru_stime);
    }

    static void printCount(long value) {
        if (value < 0)
            std::printf("n/a");
        else
            std::printf("%ld", value);
    }

    std::chrono::steady_clock::time_point wallStart_ = std::chrono::steady_clock::now();
    double cpuStart_ = cpuMs(RUSAGE_THREAD);
    double processCpuStart_ = cpuMs(RUSAGE_SELF);
};

}  // namespace bench
