// Command-line flags. Every host understands --window WxH, --headless,
// --frames N, --screenshot PATH, --script FILE, --seed N, --frame-log FILE,
// --real-time, --verbose, --version and --help (or -h); a
// program declares its own with addProgramFlag before parsing. An unknown
// flag is an error that names it. Does not open windows, read the script or
// check that paths exist.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

struct HostOptions {
    int windowWidth = 1024;
    int windowHeight = 768;
    // --window was given: that size is used as it is, and the window's place is not remembered.
    bool windowGiven = false;
    bool headless = false;
    // Headless frames follow the real clock as a window's do, sleeping while nothing is due (for
    // measuring a program at rest); otherwise headless frames are fixed steps run back to back.
    bool realTime = false;
    // Frames to run before quitting; 0 runs until the window closes (or the script ends).
    int frames = 0;
    // PNG file (or, for programs with several screens and for scripts, a directory).
    std::string screenshot;
    // Script of input and checks to play (see ScriptPlayer.h); empty for none.
    std::string script;
    // A line of figures per frame for play benchmarks (FrameLog.h); empty for none.
    std::string frameLog;
    // Fixes every random seed of the run (engine::setFixedSeed).
    std::optional<std::uint32_t> seed;
    bool help = false;
    bool version = false;
    // Diagnostic lines on standard output (engine::setVerbose).
    bool verbose = false;
    // The program flags given, by name with its dashes; "" for a flag without a value.
    std::map<std::string, std::string> programFlags;

    // Declares a flag of the program (for example "--data-dir", true, "DIR  where the save goes").
    // The leading "--" may be left out. Declared again, the later declaration holds. Process-wide:
    // call before parse. A host flag of the same name keeps its host meaning.
    static void addProgramFlag(const std::string& name, bool takesValue, const std::string& help);

    bool hasProgramFlag(const std::string& name) const;
    // The value given to a program flag; nothing when the flag was not given.
    std::optional<std::string> programFlag(const std::string& name) const;

    // False, with the reason in *error, for an unknown flag or a malformed value (missing, not a
    // number, below 1); `out` is then left as it was.
    static bool parse(int argc, const char* const argv[], HostOptions& out, std::string* error = nullptr);

    // Every flag with its help, one per line in two aligned columns, after a "usage:" line naming the
    // program.
    static std::string usage(const std::string& program);
    // What --version prints after the program's name. Process-wide.
    static void setProgramVersion(const std::string& version);

    // parse for a program's main: false when the program should stop at once, with `exitCode`
    // set: 0 after printing the usage for --help or "PROGRAM VERSION" for --version, 2 after printing
    // "PROGRAM: error" on stderr. --verbose turns verbose logging on.
    static bool parseCommandLine(int argc, const char* const argv[], HostOptions& out, int& exitCode);
};

}  // namespace engine
