// The host's command-line flags: good values, defaults, refusals that name
// the flag, program flags and the --help listing.
#include "engine/host/HostOptions.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::HostOptions;

// Puts a program name in front, since argv[0] is not a flag and parsing starts after it. The
// vector is taken by value, so the insertion leaves the caller's table alone.
bool parse(std::vector<const char*> args, HostOptions& options, std::string& error) {
    args.insert(args.begin(), "program");
    return HostOptions::parse(static_cast<int>(args.size()), args.data(), options, &error);
}

// One command line and the options expected after it. The refused rows list the defaults, 1024x768
// and no frame limit, because nothing may have been applied.
struct Case {
    std::vector<const char*> args;
    bool ok;
    int width, height, frames;
    bool headless;
    const char* screenshot;
    // Empty for the good rows; finding an empty string always succeeds, so the message check
    // passes for them.
    const char* says = "";
};

TEST(HostOptions, ParsesTheFlagsItKnows) {
    const Case cases[] = {
        {{}, true, 1024, 768, 0, false, ""},
        {{"--window", "800x600"}, true, 800, 600, 0, false, ""},
        {{"--headless", "--frames", "5", "--screenshot", "/tmp/a.png"}, true, 1024, 768, 5, true, "/tmp/a.png"},
        {{"--unknown", "--headless"}, false, 1024, 768, 0, false, "", "unknown flag '--unknown'"},
        {{"--headless", "-x"}, false, 1024, 768, 0, false, "", "unknown flag '-x'"},
        {{"--headless", "stray"}, false, 1024, 768, 0, false, "", "unknown flag 'stray'"},
        {{"--window", "800"}, false, 1024, 768, 0, false, "", "--window"},
        {{"--window", "0x600"}, false, 1024, 768, 0, false, "", "--window"},
        {{"--window", "800x600x2"}, false, 1024, 768, 0, false, "", "--window"},
        {{"--frames", "-3"}, false, 1024, 768, 0, false, "", "--frames"},
        {{"--frames", "12abc"}, false, 1024, 768, 0, false, "", "--frames"},
        {{"--headless", "--frames"}, false, 1024, 768, 0, false, "", "--frames needs a value"},
        {{"--seed", "-1"}, false, 1024, 768, 0, false, "", "--seed"},
        {{"--seed", "4294967296"}, false, 1024, 768, 0, false, "", "--seed"},
        {{"--script", ""}, false, 1024, 768, 0, false, "", "--script needs a path"},
    };
    // Several refused rows begin with a valid --headless, so that a parser applying flags as it
    // goes would be caught by the checks on the options. The seed 4294967296 is 2^32, one more
    // than 32 bits hold.
    for (const Case& c : cases) {
        HostOptions options;
        std::string error;
        SCOPED_TRACE(testing::Message() << c.args.size() << " arguments, first " << (c.args.empty() ? "" : c.args[0]));
        EXPECT_EQ(parse(c.args, options, error), c.ok);
        // The error is empty exactly when the parse succeeds.
        EXPECT_EQ(error.empty(), c.ok) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // A refused command line leaves the options as they were.
        EXPECT_EQ(options.windowWidth, c.width);
        EXPECT_EQ(options.windowHeight, c.height);
        EXPECT_EQ(options.frames, c.frames);
        EXPECT_EQ(options.headless, c.headless);
        EXPECT_EQ(options.screenshot, c.screenshot);
    }
}

TEST(HostOptions, ReadsScriptSeedHelpAndTheProgramsOwnFlags) {
    // Registration is static, with no HostOptions object involved, and has to come before the
    // parse: a flag not yet registered would be refused as unknown.
    HostOptions::addProgramFlag("--data-dir", true, "DIR  where the save file goes");
    // Registered without dashes, yet given and looked up as --redeem below; both spellings name
    // one flag.
    HostOptions::addProgramFlag("redeem", true, "CODE  queue a promotional code");
    HostOptions::addProgramFlag("--quiet", false, "no sound");
    HostOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--script", "walk.script", "--seed", "4294967295", "--data-dir", "/tmp/d", "--quiet", "--help"},
                      options, error))
        << error;
    EXPECT_EQ(options.script, "walk.script");
    // 2^32 - 1, the largest seed accepted.
    EXPECT_EQ(options.seed, 4294967295u);
    // parse only records the request for help and still succeeds; stopping the program is left to
    // parseCommandLine.
    EXPECT_TRUE(options.help);
    EXPECT_EQ(options.programFlag("data-dir"), "/tmp/d");
    // A flag that takes no value reads as an empty string when given, whereas one that was not
    // given reads as nullopt.
    EXPECT_EQ(options.programFlag("--quiet"), "");
    EXPECT_TRUE(options.hasProgramFlag("--quiet"));
    EXPECT_FALSE(options.hasProgramFlag("--redeem"));
    EXPECT_EQ(options.programFlag("--redeem"), std::nullopt);

    EXPECT_FALSE(parse({"--redeem"}, options, error));
    EXPECT_EQ(error, "--redeem needs a value");

    const std::string usage = HostOptions::usage("baccarat");
    EXPECT_EQ(usage.rfind("usage: baccarat", 0), 0u) << usage;
    // The search includes two leading spaces, so a flag counts only where the listing indents it.
    // "--redeem CODE" shows that the first word of the registered text becomes the value's name.
    for (const char* flag : {"--window", "--headless", "--frames", "--screenshot", "--script", "--seed", "--help",
                             "--verbose", "--version", "--redeem CODE", "--quiet"})
        EXPECT_NE(usage.find(std::string("  ") + flag), std::string::npos) << flag << " missing from\n" << usage;
    // The descriptions start in one column, after the widest flag with its value.
    const std::size_t column = usage.find("where the save file goes") - usage.rfind('\n', usage.find("--data-dir"));
    // A column is the distance from the last line feed before the text to the text itself, so each
    // description is measured on its own line.
    for (const char* help : {"run without a visible window", "queue a promotional code", "no sound"})
        EXPECT_EQ(usage.find(help) - usage.rfind('\n', usage.find(help)), column) << help << " in\n" << usage;
}

// The exit code is written only when the program should stop: 0 after help, 2 after an error.
// Starting from -1 shows that it is left alone when the program goes on.
TEST(HostOptions, ParseCommandLineStopsForHelpAndForErrors) {
    const struct {
        std::vector<const char*> args;
        bool goOn;
        int exitCode;
    } cases[] = {{{"--headless"}, true, -1}, {{"--help"}, false, 0}, {{"-h"}, false, 0}, {{"--bogus"}, false, 2}};
    for (const auto& c : cases) {
        // A full path, while the output below says just "gallery": the folder is cut off.
        std::vector<const char*> argv{"/usr/bin/gallery"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        HostOptions options;
        int exitCode = -1;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(HostOptions::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options, exitCode), c.goOn);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, c.exitCode);
        // Compares two truths: the usage text is on standard output if, and only if, the exit code
        // is 0.
        EXPECT_EQ(out.rfind("usage: gallery [FLAGS]\n", 0) == 0, c.exitCode == 0) << out;
        // The error goes to standard error alone and points to --help instead of printing the
        // whole listing.
        EXPECT_EQ(err, c.exitCode == 2 ? "gallery: unknown flag '--bogus' (--help lists the flags)\n" : "");
    }
}

TEST(HostOptions, VersionPrintsTheProgramAndItsVersionAndVerboseTurnsTheDiagnosticsOn) {
    HostOptions::setProgramVersion("1.2.3");
    const char* version[] = {"/usr/games/baccarat", "--version"};
    HostOptions options;
    int exitCode = -1;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(HostOptions::parseCommandLine(2, version, options, exitCode));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "baccarat 1.2.3\n");
    EXPECT_EQ(exitCode, 0);

    const char* verbose[] = {"baccarat", "--verbose"};
    HostOptions verboseOptions;
    EXPECT_TRUE(HostOptions::parseCommandLine(2, verbose, verboseOptions, exitCode));
    EXPECT_TRUE(engine::isVerbose());
    // The switch is global to the process, so it is put back for the tests that follow.
    engine::setVerbose(false);
}

}  // namespace
