/*
 * Runs the built command-line programs as a user would and checks exit status, standard output and
 * standard error. Each test makes its own temporary folder and hands it to run(), which works
 * inside it and returns what the program left behind. Bad arguments must give a failing status, a
 * message on standard error alone and no output file; a good contact sheet call must stay silent
 * there.
 */
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A status of -1 means the command did not exit normally.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a command line through the shell with its two streams in files of the folder.
Outcome run(const TempDir& folder, const std::string& command) {
    const std::string out = folder.path() + "out.txt";
    const std::string err = folder.path() + "err.txt";
    // The cd makes relative names such as sheet.png land in the temporary folder, where the tests
    // look for them. The drivers let SDL start without a display or sound device.
    const std::string line = "cd '" + folder.path() + "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                             command + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(line.c_str());
    // std::system returns a wait status, not the exit code, so it has to be unpacked first.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out, ""), readFile(err, "")};
}

TEST(ToolErrors, GoToStandardErrorWithAFailingStatus) {
    const TempDir folder;
    const std::string artgen = ARTGEN_PROGRAM;
    const struct {
        std::string command;
        const char* said;  // the start of what standard error says
    } cases[] = {
        {std::string(ODDS_PROGRAM) + " 0", "odds: decks must be a whole number"},
        {artgen + " --contact-sheet sheet.png --size Huge", "artgen: unknown size class Huge"},
        {artgen + " --contact-sheet sheet.png --match 'no such picture'", "artgen: no picture matches"},
        {artgen + " --bogus", "usage: artgen"},
        {std::string(GALLERY_PROGRAM) + " --headless --frames abc", "gallery: "},
        {std::string(GALLERY_PROGRAM) + " --headless --screenshot shots.jpg", "gallery: --screenshot shots.jpg"},
    };
    for (const auto& c : cases) {
        const Outcome result = run(folder, c.command);
        EXPECT_NE(result.status, 0) << c.command;
        EXPECT_EQ(result.out, "") << c.command;
        // rfind from position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(result.err.rfind(c.said, 0), 0u) << c.command << ": " << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "sheet.png")) << "no empty sheet";
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "shots.jpg")) << "no folder named like a picture";
}

TEST(ToolErrors, AContactSheetMatchIgnoresLetterCase) {
    const TempDir folder;
    const Outcome result = run(folder, std::string(ARTGEN_PROGRAM) + " --contact-sheet sheet.png --match BACK00");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() + "sheet.png"));
}

}  // namespace
