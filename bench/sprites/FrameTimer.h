// Wall time and the main thread's CPU time (not the software rasteriser's
// worker threads) over the timed frames, printed as one result line that
// bench/sprites/run collects. Does not pace frames.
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
        cpuStart_ = threadCpuMs();
    }

    // "RESULT <renderer> <present path> <N> <wall ms/frame> <cpu ms/frame> <draw calls> <quads>";
    // a negative count prints as "n/a" (the renderer does not report it).
    void report(const char* renderer, const char* path, int count, int frames, long drawCalls, long quads) const {
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart_).count();
        const double cpu = threadCpuMs() - cpuStart_;
        std::printf("RESULT %s %s %d %.3f %.3f ", renderer, path, count, wall / frames, cpu / frames);
        printCount(drawCalls);
        std::printf(" ");
        printCount(quads);
        std::printf("\n");
    }

private:
    static double threadCpuMs() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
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
    double cpuStart_ = threadCpuMs();
};

}  // namespace bench
