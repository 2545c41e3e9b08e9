// The desktop program's own command line and start: a headless run that names no data folder plays
// in a throwaway one (the player's save under the home folder is never made or touched, and nothing is
// left in the temporary folder), the start-up pictures print nothing, and --version names the version.
#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Outcome = CommandOutcome;

// Runs the game with `arguments` under `environment` (assignments put before the command).
Outcome runGame(const TempDir& dir, const std::string& environment, const std::string& arguments) {
    return runCommand(dir, "env -u ENGINE_WRITABLE_PATH -u XDG_DATA_HOME " + environment + " " + GAME_PROGRAM + " " +
                               arguments);
}

bool isEmptyFolder(const std::string& path) {
    return std::filesystem::is_directory(path) && std::filesystem::is_empty(path);
}

TEST(DesktopProgram, HeadlessStartPicturesUseAThrowawayDataFolderAndPrintNothing) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() + "home");
    std::filesystem::create_directories(dir.path() + "tmp");
    const Outcome outcome = runGame(dir, "HOME=" + dir.path() + "home TMPDIR=" + dir.path() + "tmp",
                                    "--headless --screenshot " + dir.path() + "shots");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "shots/main-menu.png"));
    EXPECT_TRUE(isEmptyFolder(dir.path() + "home")) << "the player's save folder was made";
    EXPECT_TRUE(isEmptyFolder(dir.path() + "tmp")) << "the throwaway folder was left behind";
    EXPECT_EQ(outcome.out, "");
}

TEST(DesktopProgram, AHeadlessRunKeepsTheDataFolderItIsGiven) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() + "home");
    const Outcome outcome = runGame(dir, "HOME=" + dir.path() + "home ENGINE_WRITABLE_PATH=" + dir.path() + "data",
                                    "--headless --frames 30");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "data/savedata.dat"));
    EXPECT_TRUE(isEmptyFolder(dir.path() + "home"));
}

TEST(DesktopProgram, VersionAndShortHelp) {
    TempDir dir;
    const Outcome version = runGame(dir, "", "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("baccarat ") + GAME_VERSION + "\n");
    const Outcome help = runGame(dir, "", "-h");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: baccarat [FLAGS]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos) << help.out;
}

}  // namespace
