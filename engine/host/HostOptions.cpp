/*
 * Turns the command line into a HostOptions, using two flag tables: the host's fixed one and the
 * one a program fills through addProgramFlag. Both parse and usage read the tables together, so a
 * program has to declare its flags, and set its version, before parseCommandLine runs. Host flags
 * end up in named fields, while declared program flags go into a map keyed by the dashed name.
 * parseCommandLine wraps parse, prints errors, help or version, and tells the caller whether to go
 * on or quit with an exit code.
 */
#include "engine/host/HostOptions.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

// The name includes its dashes. For a flag with a value, the help begins with the value's
// placeholder and two spaces, which usage() splits on.
struct FlagInfo {
    std::string name;
    bool takesValue;
    std::string help;
};

// A flag added here also needs a branch in HostOptions::parse; without one it falls through to the
// last branch and is stored as a program flag.
const std::vector<FlagInfo>& hostFlags() {
    static const std::vector<FlagInfo> flags = {
        {"--window", true, "WxH  window size in pixels (default: the largest 4:3 that fits, up to 1024x768)"},
        {"--headless", false, "run without a visible window, in fixed 1/60 s steps"},
        {"--frames", true, "N  frames to run before quitting"},
        {"--screenshot", true, "PATH  PNG of the last frame, or the folder for several pictures"},
        {"--script", true, "FILE  play a script of input and checks (headless: quit when it ends)"},
        {"--seed", true, "N  seed every random generator with N, so runs repeat"},
        {"--frame-log", true, "FILE  write one line of timings and counts per frame (for bench/play)"},
        {"--real-time", false, "headless frames follow the clock as a window's do, sleeping while nothing is due"},
        {"--verbose", false, "print diagnostic lines (analytics calls, service answers) on standard output"},
        {"--version", false, "print the program's version and quit"},
        {"--help", false, "list the flags and quit (also -h)"},
    };
    return flags;
}

// Shared by the whole process. Being a local static, it is built on first use, so flags can be
// declared even while other static objects are being initialised.
std::vector<FlagInfo>& declaredFlags() {
    static std::vector<FlagInfo> flags;
    return flags;
}

std::string withDashes(const std::string& name) { return name.rfind("--", 0) == 0 ? name : "--" + name; }

std::string& programVersion() {
    static std::string version;
    return version;
}

// Host flags first, then the program's in the order declared.
std::vector<const FlagInfo*> allFlags() {
    // The pointers lead into the tables themselves and hold only until the next addProgramFlag,
    // which may move the declared entries.
    std::vector<const FlagInfo*> all;
    for (const FlagInfo& flag : hostFlags())
        all.push_back(&flag);
    for (const FlagInfo& flag : declaredFlags())
        all.push_back(&flag);
    return all;
}

// Because host flags are listed first, a host flag wins over a program flag of the same name.
const FlagInfo* findFlag(const std::string& name) {
    for (const FlagInfo* flag : allFlags())
        if (flag->name == name) return flag;
    return nullptr;
}

// The whole text must be a number that fits the type: "", "12a", "+5" and out-of-range values
// fail, as does "-1" for an unsigned type. `out` changes only on success.
template <typename Number> bool parseNumber(const std::string& text, Number& out) {
    Number value = 0;
    const char* end = text.data() + text.size();
    auto [last, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc() || last != end) return false;
    out = value;
    return true;
}

bool parsePositive(const std::string& text, int& out) {
    int value = 0;
    if (!parseNumber(text, value) || value < 1) return false;
    out = value;
    return true;
}

// "800x600" splits at index 3 into 800 and 600. "800x" fails on its empty height and "800x600x2"
// on "600x2". The width may already be written when the height fails, so callers pass fields they
// can discard.
bool parseSize(const std::string& text, int& width, int& height) {
    size_t cross = text.find('x');
    return cross != std::string::npos && parsePositive(text.substr(0, cross), width) &&
           parsePositive(text.substr(cross + 1), height);
}

// Returns false so that a caller can report and leave in one statement; a null `error` drops the
// message.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

void HostOptions::addProgramFlag(const std::string& name, bool takesValue, const std::string& help) {
    const std::string full = withDashes(name);
    auto& flags = declaredFlags();
    // Declaring a name again replaces the earlier entry and moves it to the end of the list.
    flags.erase(std::remove_if(flags.begin(), flags.end(), [&](const FlagInfo& f) { return f.name == full; }),
                flags.end());
    flags.push_back({full, takesValue, help});
}

bool HostOptions::hasProgramFlag(const std::string& name) const { return programFlags.count(withDashes(name)) != 0; }

// A flag that takes no value yields an empty string when given, which differs from nullopt for one
// that was not given.
std::optional<std::string> HostOptions::programFlag(const std::string& name) const {
    const auto found = programFlags.find(withDashes(name));
    if (found == programFlags.end()) return std::nullopt;
    return found->second;
}

bool HostOptions::parse(int argc, const char* const argv[], HostOptions& out, std::string* error) {
    // Work happens on a copy, so a bad argument leaves `out` as it was, and values the caller set
    // beforehand survive unless a flag overrides them. When a flag is repeated, the last one
    // counts.
    HostOptions parsed = out;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = std::string(argv[i]) == "-h" ? "--help" : argv[i];
        const FlagInfo* known = findFlag(flag);
        if (!known) return fail(error, "unknown flag '" + flag + "' (--help lists the flags)");
        std::string value;
        if (known->takesValue) {
            if (i + 1 >= argc) return fail(error, flag + " needs a value");
            // The next argument is taken whatever it looks like: "--script --headless" makes
            // "--headless" the script path.
            value = argv[++i];
        }
        if (flag == "--headless") {
            parsed.headless = true;
        } else if (flag == "--help") {
            parsed.help = true;
        } else if (flag == "--real-time") {
            parsed.realTime = true;
        } else if (flag == "--version") {
            parsed.version = true;
        } else if (flag == "--verbose") {
            parsed.verbose = true;
        } else if (flag == "--window") {
            if (!parseSize(value, parsed.windowWidth, parsed.windowHeight))
                return fail(error, "--window wants WIDTHxHEIGHT, got '" + value + "'");
            parsed.windowGiven = true;
        } else if (flag == "--frames") {
            if (!parsePositive(value, parsed.frames))
                return fail(error, "--frames wants a positive count, got '" + value + "'");
        } else if (flag == "--screenshot" || flag == "--script" || flag == "--frame-log") {
            if (value.empty()) return fail(error, flag + " needs a path");
            (flag == "--script" ? parsed.script : flag == "--frame-log" ? parsed.frameLog : parsed.screenshot) = value;
        } else if (flag == "--seed") {
            std::uint32_t seed = 0;
            if (!parseNumber(value, seed))
                return fail(error, "--seed wants a whole number from 0 to 4294967295, got '" + value + "'");
            parsed.seed = seed;
        } else {
            // Only declared program flags should arrive here, since unknown names were refused
            // above. A flag without a value is stored with an empty string, so its presence in the
            // map is what counts.
            parsed.programFlags[flag] = value;
        }
    }
    out = parsed;
    return true;
}

std::string HostOptions::usage(const std::string& program) {
    // A flag's help is "VALUE  what it does" when it takes a value: the value goes beside the name and
    // the descriptions line up in one column.
    std::vector<std::pair<std::string, std::string>> rows;
    std::size_t width = 0;
    for (const FlagInfo* flag : allFlags()) {
        std::string left = flag->name;
        std::string right = flag->help;
        // For "N  frames to run before quitting" the gap is at 1: "N" joins the name as "--frames
        // N" and the rest becomes the description.
        const std::size_t gap = right.find("  ");
        if (flag->takesValue && gap != std::string::npos) {
            left += " " + right.substr(0, gap);
            right = right.substr(right.find_first_not_of(' ', gap));
        }
        width = std::max(width, left.size());
        rows.emplace_back(std::move(left), std::move(right));
    }
    std::string text = "usage: " + program + " [FLAGS]\n";
    // Padding needs the widest left part, hence the second pass. With "--screenshot PATH" as the
    // widest at 17, "--frames N" has 10 characters and gets 17 - 10 + 2 = 9 spaces.
    for (const auto& [left, right] : rows)
        text += "  " + left + std::string(width - left.size() + 2, ' ') + right + "\n";
    return text;
}

void HostOptions::setProgramVersion(const std::string& version) { programVersion() = version; }

bool HostOptions::parseCommandLine(int argc, const char* const argv[], HostOptions& out, int& exitCode) {
    std::string program = argc > 0 ? argv[0] : "program";
    // "/usr/bin/game" becomes "game". Without a slash, find_last_of gives npos, and adding 1 wraps
    // to 0, which keeps the whole name.
    program = program.substr(program.find_last_of('/') + 1);
    std::string error;
    // False means the caller should quit with exitCode: 2 after a bad command line, 0 after help
    // or version. On true, exitCode is not set.
    if (!parse(argc, argv, out, &error)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        exitCode = 2;
        return false;
    }
    if (out.help || out.version) {
        const std::string version = programVersion().empty() ? "unknown" : programVersion();
        // Help wins when both flags are given. The temporary strings live until the fputs call has
        // finished, so their c_str() pointers stay valid.
        std::fputs(out.help ? usage(program).c_str() : (program + " " + version + "\n").c_str(), stdout);
        std::fflush(stdout);
        exitCode = 0;
        return false;
    }
    if (out.verbose) setVerbose(true);
    return true;
}

}  // namespace engine
