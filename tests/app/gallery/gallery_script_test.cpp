// The gallery program driven by scripts: a walk through its screens that
// writes pictures, the same pictures again under the same seed, a bad line
// that stops it with status 2, and its command line (unknown flags, --help).
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Runs the gallery headless with `arguments`, collecting its output.
Outcome runGallery(const TempDir& dir, const std::string& arguments) {
    const std::string command = std::string(GALLERY_PROGRAM) + " --headless " + arguments + " >" + dir.path() +
                                "out.txt 2>" + dir.path() + "err.txt";
    const int raw = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = readFile(dir.path() + "out.txt");
    outcome.err = readFile(dir.path() + "err.txt");
    return outcome;
}

// The lines of `out` that start with `prefix`.
std::string printed(const std::string& out, const std::string& prefix) {
    std::string lines;
    for (std::size_t start = 0, end; start < out.size(); start = end + 1) {
        end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        if (out.compare(start, prefix.size(), prefix) == 0) lines += out.substr(start, end - start) + "\n";
    }
    return lines;
}

const char* const kWalk =
    "# every kind of step, through five screens\n"
    "wait 0.2\n"
    "print screen\n"
    "tap-picture gallery:badge 2   # any tap outside a button moves on\n"
    "wait 1.2\n"
    "print screen\n"
    "key right\n"
    "wait 1.2\n"
    "print screen\n"
    "shot discs\n"
    "key left\n"
    "wait 1.2\n"
    "key left\n"
    "wait 1.2\n"
    "key left   # wraps round to the last screen\n"
    "wait 1.2\n"
    "key left\n"
    "wait 1.2\n"
    "print screen\n"
    "tap-text \"Press me\"   # a button: the screen stays\n"
    "wait 0.1\n"
    "print screen\n"
    "shot clicked\n"
    "drag 0.5 0.1 0.5 0.3 0.3\n"
    "wait 1.2\n"
    "print screen\n";

TEST(GalleryScript, AWalkThroughTheScreensWritesItsPicturesAndRepeatsUnderASeed) {
    TempDir dir;
    const std::string script = dir.write("walk.script", kWalk);
    std::string discs[2];
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const std::string shots = dir.path() + "shots" + std::to_string(run);
        const Outcome outcome = runGallery(dir, "--seed 7 --script " + script + " --screenshot " + shots);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        // The badge tap and the drag moved on, the arrows walked right and back round, the click stayed.
        EXPECT_EQ(printed(outcome.out, "screen "),
                  "screen sprites\nscreen color-layers\nscreen discs\nscreen image-buttons\nscreen image-buttons\n"
                  "screen fade\n");
        discs[run] = readFile(shots + "/discs.png");
        EXPECT_FALSE(discs[run].empty());
        EXPECT_FALSE(readFile(shots + "/clicked.png").empty());
    }
    EXPECT_EQ(discs[0], discs[1]) << "the same seed draws the same discs";

    const Outcome other = runGallery(dir, "--seed 8 --script " + script + " --screenshot " + dir.path() + "other");
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_NE(readFile(dir.path() + "other/discs.png"), discs[0]) << "another seed draws other discs";
}

TEST(GalleryScript, ABadLineOrAFailedStepStopsWithStatusTwoNamingTheLine) {
    TempDir dir;
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 0.1\nkey enter\n", ":2: unknown key 'enter'"},
        {"wait 0.1\n\ntap-text \"No such text\"\n", ":3: no visible label shows \"No such text\""},
        {"print screen\nprint chips\n", ":2: nothing answers print chips"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string script = dir.write("bad.script", c.script);
        const Outcome outcome = runGallery(dir, "--script " + script);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err.rfind(script + c.message, 0), 0u) << outcome.err;
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << "one line: " << outcome.err;
    }
}

TEST(GalleryScript, UnknownFlagsAreRefusedByNameAndHelpListsTheFlags) {
    TempDir dir;
    Outcome outcome = runGallery(dir, "--frames 1 --fast");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "gallery: unknown flag '--fast' (--help lists the flags)\n");

    outcome = runGallery(dir, "--help");
    EXPECT_EQ(outcome.status, 0);
    for (const char* flag : {"--window", "--headless", "--frames", "--screenshot", "--script", "--seed", "--help"})
        EXPECT_NE(outcome.out.find(std::string("  ") + flag + " "), std::string::npos) << flag;
}

}  // namespace
