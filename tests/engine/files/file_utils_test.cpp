#include "engine/files/FileUtils.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        files().reset();
        files().setAssetRoot(assets.path());
    }
    void TearDown() override {
        files().reset();
        ::unsetenv(FileUtils::WRITABLE_PATH_VARIABLE);
    }
    static FileUtils& files() { return FileUtils::getInstance(); }
    TempDir assets;
};

TEST_F(Files, SearchPathsInOrderThenTheAssetRoot) {
    const std::string inMedium = assets.write("Game/Medium/button.png", "medium");
    const std::string inGame = assets.write("Game/button.png", "game");
    const std::string font = assets.write("fonts/Sans.ttf", "font");
    assets.write("Game/Medium/only-medium.png", "m");
    files().setSearchPaths({"Game/Medium", "Game/", "Game/Medium/"});

    struct Case {
        std::string name;
        std::string expected;
    } cases[] = {
        {"button.png", inMedium},  // first entry wins; "/" was added
        {"only-medium.png", assets.path() + "Game/Medium/only-medium.png"},
        {"fonts/Sans.ttf", font},  // the asset root itself comes last
        {"missing.png", ""},
        {"", ""},
        {"/no/such/absolute", "/no/such/absolute"},  // absolute names come back unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(files().fullPathForFilename(c.name), c.expected) << c.name;

    files().setSearchPaths({"Game"});  // replaces the list
    EXPECT_EQ(files().fullPathForFilename("button.png"), inGame);
    EXPECT_EQ(files().getSearchPaths(), std::vector<std::string>{"Game"});
    EXPECT_FALSE(files().isFileExist("/no/such/absolute"));
    EXPECT_TRUE(files().isFileExist(inGame));
    EXPECT_FALSE(files().isFileExist("Game")) << "directories are not files";
}

TEST_F(Files, ReadsSizesRemovesAndRenames) {
    const std::string text("line one\n\0binary", 16);
    const std::string path = assets.write("data.bin", text);
    EXPECT_EQ(files().getStringFromFile("data.bin"), text);
    EXPECT_EQ(files().getDataFromFile("data.bin").size(), 16u);
    EXPECT_EQ(files().getFileSize("data.bin"), 16);
    EXPECT_EQ(files().getFileSize("none.bin"), -1);
    std::vector<std::uint8_t> out{1, 2, 3};
    EXPECT_FALSE(files().readFile("none.bin", out));
    EXPECT_TRUE(out.empty());

    const std::string moved = assets.path() + "moved.bin";
    EXPECT_TRUE(files().renameFile(path, moved));
    EXPECT_FALSE(files().isFileExist(path));
    EXPECT_TRUE(files().removeFile(moved));
    EXPECT_FALSE(files().removeFile(moved));
    EXPECT_FALSE(files().renameFile(moved, path));
}

TEST_F(Files, WritablePathOverridesAndCreation) {
    TempDir home;
    ::setenv(FileUtils::WRITABLE_PATH_VARIABLE, (home.path() + "from-env").c_str(), 1);
    EXPECT_EQ(files().getWritablePath(), home.path() + "from-env/");
    EXPECT_TRUE(files().isDirectoryExist(home.path() + "from-env"));
    files().setWritablePath(home.path() + "explicit/");
    EXPECT_EQ(files().getWritablePath(), home.path() + "explicit/");

    files().setWritablePath("");
    ::unsetenv(FileUtils::WRITABLE_PATH_VARIABLE);
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", (home.path() + "xdg").c_str(), 1);
    files().setApplicationFolderName("baccarat-test");
    EXPECT_EQ(files().getWritablePath(), home.path() + "xdg/baccarat-test/");
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST_F(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    const std::string path = assets.path() + "save.dat";
    EXPECT_TRUE(files().writeFileAtomically(path, "first"));
    EXPECT_TRUE(files().writeFileAtomically(path, "second, longer"));
    EXPECT_EQ(files().getStringFromFile(path), "second, longer");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(assets.path()))
        ++entries;
    EXPECT_EQ(entries, 1u);
    EXPECT_FALSE(files().writeFileAtomically(assets.path() + "no-such-dir/save.dat", "x"));
    EXPECT_FALSE(files().writeFileAtomically("", "x"));
}

}  // namespace
