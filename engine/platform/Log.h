// The program's console lines, "<tag>: <text>", whole and flushed, from any thread.
// Diagnostics (logLine: analytics calls, service answers, what a script wrote) go to standard output
// only while verbose is on; by default normal play prints nothing. Warnings and errors (logWarning)
// go to standard error, each distinct line once per run, however often it recurs. Verbose starts
// on when the environment names ENGINE_VERBOSE (1, yes or on); --verbose turns it on too.
// Does not write log files.
#pragma once

#include <string_view>

namespace engine {

inline constexpr const char* kVerboseVariable = "ENGINE_VERBOSE";

void logLine(std::string_view tag, std::string_view text);
void logWarning(std::string_view tag, std::string_view text);
// The same with the text made by printf's rules.
[[gnu::format(printf, 2, 3)]] void logLinef(std::string_view tag, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void logWarningf(std::string_view tag, const char* format, ...);

void setVerbose(bool verbose);
bool isVerbose();
// Lets every warning be printed once again (tests).
void forgetWarnings();

}  // namespace engine
