/*
 * Builds each line in full, then writes and flushes it under one mutex, so lines from different
 * threads do not mix. The printf-style functions format their text and pass it to the plain ones.
 * The shared state sits in function-local statics, made on first use, so logging does not depend
 * on the order in which globals are set up.
 */
#include "engine/platform/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

namespace engine {

namespace {

bool verboseFromEnvironment() {
    const char* value = std::getenv(kVerboseVariable);
    if (value == nullptr) return false;
    return std::strcmp(value, "1") == 0 || std::strcmp(value, "yes") == 0 || std::strcmp(value, "on") == 0;
}

// The environment is read once, on first use; after that only setVerbose changes the flag.
std::atomic<bool>& verboseFlag() {
    static std::atomic<bool> flag(verboseFromEnvironment());
    return flag;
}

std::mutex& consoleMutex() {
    static std::mutex mutex;
    return mutex;
}

// Guarded by consoleMutex.
std::set<std::string>& warned() {
    static std::set<std::string> lines;
    return lines;
}

std::string lineOf(std::string_view tag, std::string_view text) {
    std::string line;
    // The 3 extra characters are the colon, the space and the newline.
    line.reserve(tag.size() + text.size() + 3);
    line.append(tag).append(": ").append(text).push_back('\n');
    return line;
}

std::string formatted(const char* format, va_list arguments) {
    // A va_list cannot be read twice, so the measuring pass uses a copy.
    va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, again);
    va_end(again);
    if (length <= 0) return {};
    // One byte more for the terminating zero: "abc" measures 3, needs 4, and is cut back to 3.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

void logLinef(std::string_view tag, const char* format, ...) {
    // Tested before formatting, so quiet runs skip that cost.
    if (!isVerbose()) return;
    va_list arguments;
    va_start(arguments, format);
    const std::string text = formatted(format, arguments);
    va_end(arguments);
    logLine(tag, text);
}

void logWarningf(std::string_view tag, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = formatted(format, arguments);
    va_end(arguments);
    logWarning(tag, text);
}

void logLine(std::string_view tag, std::string_view text) {
    if (!isVerbose()) return;
    const std::string line = lineOf(tag, text);
    std::lock_guard lock(consoleMutex());
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void logWarning(std::string_view tag, std::string_view text) {
    std::string line = lineOf(tag, text);
    std::lock_guard lock(consoleMutex());
    // The tag is part of the key, so the same text under two tags prints twice.
    if (!warned().insert(line).second) return;
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void setVerbose(bool verbose) { verboseFlag().store(verbose); }

bool isVerbose() { return verboseFlag().load(); }

void forgetWarnings() {
    std::lock_guard lock(consoleMutex());
    warned().clear();
}

}  // namespace engine
