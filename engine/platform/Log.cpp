/*
 * Writes tagged lines to stdout, building each one outside the lock and writing it inside, so
 * lines from different threads do not mix.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

void logLine(std::string_view tag, std::string_view text) {
    static std::mutex mutex;
    std::string line;
    line.reserve(tag.size() + text.size() + 3);
    line.append(tag).append(": ").append(text).push_back('\n');
    std::lock_guard lock(mutex);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace engine
