// The gallery program driven by scripts: a walk through its screens that
// writes pictures, the same pictures again under the same seed, a bad line or
// a script it refuses whole that stops it with status 2, and its command line
// (unknown flags, --help).
#include "support/ReadFile.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

using Outcome = CommandOutcome;

// Runs the gallery (headless unless told otherwise) with `arguments`, collecting its output.
Outcome runGallery(const TempDir& dir, const std::string& arguments, bool headless = true) {
    // The window flag comes before the caller's arguments and stays the same in each run, so two
    // runs differ just in `arguments` and `headless`. Each call hands a whole command line to
    // runCommand, so tests pass things between runs through files in `dir`.
    return runCommand(dir, std::string(GALLERY_PROGRAM) + (headless ? " --headless" : "") + " --window 400x300 " +
                               arguments);
}

// The lines of `out` that start with `prefix`.
std::string printed(const std::string& out, const std::string& prefix) {
    // Every kept line gets a line feed of its own, even a last line that had none, so the result
    // can be compared with a list of full lines. With the prefix "screen ", the output "screen
    // discs\nother\nscreen sprites" gives "screen discs\nscreen sprites\n".
    std::string lines;
    for (std::size_t start = 0, end; start < out.size(); start = end + 1) {
        end = out.find('\n', start);
        // A last line without a line feed ends at the end of the text. Left at npos, `end + 1`
        // would wrap to 0 and the loop would start again from the top.
        if (end == std::string::npos) end = out.size();
        if (out.compare(start, prefix.size(), prefix) == 0) lines += out.substr(start, end - start) + "\n";
    }
    return lines;
}

// Seven `print screen` steps sample the walk, and the test below expects one output line for each.
// Each move is followed by a wait of 1.2 before the next step. The six `key right` steps in a row
// lead from color-layers to image-buttons, so adding or reordering screens in between changes the
// count needed here.
const char* const kWalk = "# every kind of step, through the first screens\n"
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
                          "print screen\n"
                          "key right   # six screens on: the image buttons\n"
                          "wait 1.2\n"
                          "key right\n"
                          "wait 1.2\n"
                          "key right\n"
                          "wait 1.2\n"
                          "key right\n"
                          "wait 1.2\n"
                          "key right\n"
                          "wait 1.2\n"
                          "key right\n"
                          "wait 1.2\n"
                          "print screen\n"
                          "tap-text \"Press me\"   # a button: the screen stays\n"
                          "wait 0.1\n"
                          "print screen\n"
                          "shot clicked\n"
                          "drag 0.5 0.1 0.5 0.3 0.3\n"
                          "wait 1.2\n"
                          "print screen\n";

TEST(GalleryScript, AWalkThroughTheScreensTapsDragsAndWritesItsPictures) {
    TempDir dir;
    const std::string script = dir.write("walk.script", kWalk);
    const std::string shots = dir.path() + "shots";
    const Outcome outcome = runGallery(dir, "--script " + script + " --screenshot " + shots);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The badge tap and the drag moved on, the arrows walked back and forth, the click stayed.
    const std::string screens = printed(outcome.out, "screen ");
    // The first six of the seven printed screens: the start, the tap, right, left, six times
    // right, and the button tap that stays where it was.
    const std::string before = "screen sprites\nscreen color-layers\nscreen discs\nscreen color-layers\n"
                               "screen image-buttons\nscreen image-buttons\n";
    EXPECT_EQ(screens.substr(0, before.size()), before);
    // The seventh line is the screen after the drag. Its name is left open: it need only differ
    // from image-buttons.
    EXPECT_NE(screens.substr(before.size()), "screen image-buttons\n");
    // An empty rest would pass the check above as well, so a walk that printed just six screens is
    // caught here.
    EXPECT_NE(screens.substr(before.size()), "");
    for (const char* name : {"discs.png", "clicked.png"})
        EXPECT_FALSE(readFile(shots + "/" + name).empty()) << name;
}

TEST(GalleryScript, TheSameSeedWritesTheSamePicture) {
    TempDir dir;
    // Two steps right from the first screen reach the discs, as in the walk above.
    const std::string script = dir.write("discs.script", "key right\nwait 1.1\nkey right\nwait 1.1\nshot discs\n");
    int runs = 0;
    // The counter gives each run its own folder (run1, run2, run3), so a picture left by an
    // earlier run cannot be read in place of a new one. The status check is an EXPECT because
    // ASSERT returns without a value, which a lambda returning a string does not allow.
    const auto discsWithSeed = [&](const std::string& seed) {
        const std::string shots = dir.path() + "run" + std::to_string(++runs);
        const Outcome outcome = runGallery(dir, "--seed " + seed + " --script " + script + " --screenshot " + shots);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return readFile(shots + "/discs.png");
    };
    const std::string first = discsWithSeed("7");
    // Two empty results would count as equal below, so the first picture must hold something.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(discsWithSeed("7"), first) << "the same seed draws the same discs";
    EXPECT_NE(discsWithSeed("8"), first) << "another seed draws other discs";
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
        // rfind with position 0 can match at the very start alone, so this is a "starts with"
        // test.
        EXPECT_EQ(outcome.err.rfind(script + c.message, 0), 0u) << outcome.err;
        // The first line feed must also be the last character. With no error text both sides would
        // be npos and agree; the check above rules that out.
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << "one line: " << outcome.err;
    }
}

TEST(GalleryScript, AFolderForAScriptOrAWaitPastADayStopsWithStatusTwo) {
    TempDir dir;
    const std::string endless = dir.write("endless.script", "wait 0.1\nwait 1e300\n");
    const struct {
        std::string script;
        std::string message;
    } cases[] = {
        {dir.path(), dir.path() + ": the script is not a regular file\n"},
        {endless, endless + ":2: SECONDS must be at most a day (86400), got '1e300'\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Outcome outcome = runGallery(dir, "--script " + c.script);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err, c.message);
    }
}

TEST(GalleryScript, AWindowWhereNothingCanBeSeenIsRefusedInOneLine) {
    TempDir dir;
    // The suite runs on the offscreen driver: a window there would run unseen for ever.
    const Outcome outcome = runGallery(dir, "--frames 5", false);
    // Status 1 sets a missing display apart from the status 2 that bad scripts and unknown flags
    // give. The message quotes the SDL driver, so this test depends on the suite running with
    // "offscreen".
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "HOST: no display to show the window on (SDL video driver \"offscreen\"); use --headless "
                           "to run without a window\n");
    EXPECT_EQ(outcome.out, "");
}

TEST(GalleryScript, UnknownFlagsAreRefusedByNameAndHelpListsTheFlags) {
    TempDir dir;
    // The known flag in front must not be blamed: the message names --fast alone.
    Outcome outcome = runGallery(dir, "--frames 1 --fast");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "gallery: unknown flag '--fast' (--help lists the flags)\n");

    outcome = runGallery(dir, "--help");
    EXPECT_EQ(outcome.status, 0);
    // The spaces around each name make it match as a whole word in the indented list, not as the
    // start of a longer flag.
    for (const char* flag : {"--window", "--headless", "--frames", "--screenshot", "--script", "--seed", "--help"})
        EXPECT_NE(outcome.out.find(std::string("  ") + flag + " "), std::string::npos) << flag;
}

}  // namespace
