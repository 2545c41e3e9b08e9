/*
 * Appends one line per frame to a text file, measuring CPU time between beginFrame and endFrame,
 * so the two have to be called in pairs on the same thread. Until open has succeeded both do
 * nothing.
 */
#include "engine/host/FrameLog.h"

#include "engine/host/ScriptPrints.h"

#include <time.h>
#include <unistd.h>

namespace engine {

namespace {

double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The second field of statm counts resident pages: with 4096-byte pages, 300 pages give 300 * 4 =
// 1200. An unreadable file gives 0.
long residentKilobytes() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

FrameLog::~FrameLog() {
    if (file_) std::fclose(file_);
}

bool FrameLog::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        std::fprintf(stderr, "HOST: cannot write the frame log %s\n", path.c_str());
        return false;
    }
    std::fprintf(file_, "# frame end_s cpu_ms draws quads rss_kb script_line drawn thread_cpu_s process_cpu_s scene\n");
    return true;
}

void FrameLog::beginFrame() {
    if (file_) frameStartCpu_ = seconds(CLOCK_THREAD_CPUTIME_ID);
}

void FrameLog::endFrame(std::size_t drawCalls, std::size_t quads, int scriptLine, bool drawn) {
    if (!file_) return;
    // Read before the scene look-up and the statm read, so the log's own work stays out of this
    // frame's figure.
    const double threadCpu = seconds(CLOCK_THREAD_CPUTIME_ID);
    const double cpuMs = (threadCpu - frameStartCpu_) * 1000.0;
    const std::string scene = ScriptPrints::shared().answer("scene").value_or("-");
    std::fprintf(file_, "%lld %.6f %.3f %zu %zu %ld %d %d %.6f %.6f %s\n", ++frame_, seconds(CLOCK_MONOTONIC), cpuMs,
                 drawCalls, quads, residentKilobytes(), scriptLine, drawn ? 1 : 0, threadCpu,
                 seconds(CLOCK_PROCESS_CPUTIME_ID), scene.c_str());
}

}  // namespace engine
