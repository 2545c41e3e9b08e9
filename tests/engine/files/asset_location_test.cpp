/*
 * Checks which folders are offered as the asset root and which one is chosen. With the environment
 * variable unset there are two candidates, worked out from the running program's path; with it
 * set, its folder is the only one. The variable and FileUtils are shared by the process, so the
 * fixture resets both after each test.
 */
#include "engine/files/AssetLocation.h"
#include "engine/files/FileUtils.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {

class AssetLocation : public ::testing::Test {
protected:
    void TearDown() override {
        ::unsetenv(ASSET_PATH_VARIABLE);
        FileUtils::getInstance().reset();
    }
};

std::string programFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/"; }

// The tests run from the build's bin/ folder, beside the build's assets/ folder.
TEST_F(AssetLocation, TheBuildTreesFolderThenTheInstalledOneBesideTheProgram) {
    ::unsetenv(ASSET_PATH_VARIABLE);
    EXPECT_EQ(binaryFolder(), programFolder());
    const std::filesystem::path bin = programFolder();
    const auto candidates = assetRootCandidates();
    ASSERT_EQ(candidates.size(), 2u);
    // The path ends in a slash, so the first parent_path() removes only that: /b/bin/ gives
    // /b/bin, then /b.
    EXPECT_EQ(candidates[0], (bin.parent_path().parent_path() / "assets/").string());
    EXPECT_EQ(candidates[1].rfind(bin.parent_path().parent_path().string() + "/", 0), 0u) << candidates[1];
    EXPECT_EQ(defaultAssetRoot(), candidates[0]);
    FileUtils::getInstance().reset();
    EXPECT_EQ(FileUtils::getInstance().getAssetRoot(), candidates[0]);
}

TEST_F(AssetLocation, TheVariableNamesTheOnlyFolderEvenWhenMissing) {
    TempDir here;
    const std::string before = std::filesystem::current_path().string();
    // The relative value is resolved against this folder. The old one is restored before the next
    // assertion, which could leave the test early.
    ASSERT_EQ(::chdir(here.path().c_str()), 0);
    ::setenv(ASSET_PATH_VARIABLE, "packed/../art", 1);
    const auto candidates = assetRootCandidates();
    const std::string chosen = defaultAssetRoot();
    const std::string expected = std::filesystem::current_path().string() + "/art/";
    ASSERT_EQ(::chdir(before.c_str()), 0);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0], expected);
    EXPECT_EQ(chosen, expected);
}

}  // namespace
