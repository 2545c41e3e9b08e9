// Debug log lines: "<tag>: <text>" on stdout on desktop (flushed per line). Safe from any thread.
#pragma once

#include <string_view>

namespace engine {

void logLine(std::string_view tag, std::string_view text);

}  // namespace engine
