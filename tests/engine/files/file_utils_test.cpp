/*
 * Runs FileUtils on real files in temporary folders: finding names through search paths, reading
 * and renaming, choosing the writable folder, and saving atomically. All tests share one FileUtils
 * instance, so the fixture resets it before and after each and gives it a fresh asset root. The
 * order of calls matters for the writable folder, because getWritablePath() also creates it and,
 * at first use, sweeps out temporaries left by interrupted saves. The save tests therefore look at
 * what remains in the folder as well as at the content.
 */
#include "engine/files/FileUtils.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset must come first, since it also puts the asset root back to its default.
        files().reset();
        files().setAssetRoot(assets.path());
    }
    void TearDown() override {
        files().reset();
        ::unsetenv(FileUtils::WRITABLE_PATH_VARIABLE);
    }
    static FileUtils& files() { return FileUtils::getInstance(); }
    // Made anew for each test and deleted only after TearDown(), when FileUtils no longer points
    // at it.
    TempDir assets;
};

TEST_F(Files, SearchPathsInOrderThenTheAssetRoot) {
    const std::string inMedium = assets.write("Game/Medium/button.png", "medium");
    const std::string inGame = assets.write("Game/button.png", "game");
    const std::string font = assets.write("fonts/Sans.ttf", "font");
    assets.write("Game/Medium/only-medium.png", "m");
    // Entries work with or without the final slash, and naming the same folder twice does no harm.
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
    // The list comes back as it was given, without the slash used for the lookup.
    EXPECT_EQ(files().getSearchPaths(), std::vector<std::string>{"Game"});
    // fullPathForFilename() returns an absolute name without looking at the disk, so whether the
    // file exists has to be asked separately.
    EXPECT_FALSE(files().isFileExist("/no/such/absolute"));
    EXPECT_TRUE(files().isFileExist(inGame));
    EXPECT_FALSE(files().isFileExist("Game")) << "directories are not files";
}

TEST_F(Files, ARememberedMatchThatIsGoneIsLookedForAgain) {
    const std::string first = assets.write("A/card.png", "a");
    const std::string second = assets.write("B/card.png", "b");
    files().setSearchPaths({"A", "B"});
    EXPECT_EQ(files().fullPathForFilename("card.png"), first);
    std::filesystem::remove(first);
    EXPECT_EQ(files().fullPathForFilename("card.png"), second);
    std::filesystem::remove(second);
    EXPECT_EQ(files().fullPathForFilename("card.png"), "");
    // New search paths (or a new asset root) start afresh.
    const std::string again = assets.write("A/card.png", "a");
    assets.write("C/card.png", "c");
    files().setSearchPaths({"C", "A"});
    EXPECT_EQ(files().fullPathForFilename("card.png"), assets.path() + "C/card.png");
    // C/card.png still exists, so a remembered match would look valid. Only forgetting it when the
    // paths change makes A/card.png the answer.
    files().setSearchPaths({"A"});
    EXPECT_EQ(files().fullPathForFilename("card.png"), again);
}

TEST_F(Files, ReadsSizesRemovesAndRenames) {
    // The length keeps the zero byte in the string: 9 bytes up to the newline, 1 zero and 6
    // letters make 16. A reader that stopped at the zero would return 9.
    const std::string text("line one\n\0binary", 16);
    const std::string path = assets.write("data.bin", text);
    EXPECT_EQ(files().getStringFromFile("data.bin"), text);
    EXPECT_EQ(files().getDataFromFile("data.bin").size(), 16u);
    EXPECT_EQ(files().getFileSize("data.bin"), 16);
    EXPECT_EQ(files().getFileSize("none.bin"), -1);
    // Filled beforehand so that the check below can tell an emptied vector from one left
    // untouched.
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
    // The variable is still set at this point, so this shows that an explicit path goes before it.
    files().setWritablePath(home.path() + "explicit/");
    EXPECT_EQ(files().getWritablePath(), home.path() + "explicit/");

    // An empty path withdraws the explicit one, and the variable must go too before the XDG folder
    // is consulted.
    files().setWritablePath("");
    ::unsetenv(FileUtils::WRITABLE_PATH_VARIABLE);
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because a later setenv() may invalidate the pointer from getenv().
    // Afterwards the pointer is only compared with null, to tell an unset variable from an empty
    // one.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", (home.path() + "xdg").c_str(), 1);
    files().setApplicationFolderName("baccarat-test");
    EXPECT_EQ(files().getWritablePath(), home.path() + "xdg/baccarat-test/");
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// Restores the working directory and the environment variables a test changes.
class ScopedSetting {
public:
    explicit ScopedSetting(std::vector<const char*> names) : names_(std::move(names)) {
        for (const char* name : names_) {
            const char* value = std::getenv(name);
            // The flag records whether the variable existed, so that one set to an empty string is
            // restored as such and not removed.
            saved_.emplace_back(value != nullptr, value != nullptr ? value : "");
        }
    }
    // Declared after the test's TempDir, an object of this class is destroyed before it, so the
    // process has left the temporary folder by the time that is deleted.
    ~ScopedSetting() {
        std::filesystem::current_path(here_);
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (saved_[i].first)
                ::setenv(names_[i], saved_[i].second.c_str(), 1);
            else
                ::unsetenv(names_[i]);
        }
    }

private:
    // Taken at construction, so the object must exist before the test changes folder.
    std::filesystem::path here_ = std::filesystem::current_path();
    // Only the pointers are kept, so the names must outlive the object. Entry i here belongs to
    // entry i of saved_.
    std::vector<const char*> names_;
    std::vector<std::pair<bool, std::string>> saved_;
};

TEST_F(Files, RelativeWritablePathsAreTakenFromTheWorkingDirectoryOfTheirMoment) {
    TempDir home;
    ScopedSetting restore({FileUtils::WRITABLE_PATH_VARIABLE});
    std::filesystem::current_path(home.path());
    ::setenv(FileUtils::WRITABLE_PATH_VARIABLE, "save", 1);
    EXPECT_EQ(files().getWritablePath(), home.path() + "save/");
    files().setWritablePath("explicit");
    // Moving away shows that the explicit path was made absolute when it was set, not when it is
    // asked for.
    std::filesystem::current_path("/");
    EXPECT_EQ(files().getWritablePath(), home.path() + "explicit/");
    files().setWritablePath("");
    EXPECT_EQ(files().getWritablePath(), home.path() + "save/") << "the variable was first read in the old folder";

    // A file written there reads back through the absolute path the folder now has.
    const std::string saved = files().getWritablePath() + "savedata.dat";
    ASSERT_TRUE(files().writeFileAtomically(saved, "chips=123456\n"));
    EXPECT_EQ(files().getStringFromFile(saved), "chips=123456\n");
}

TEST_F(Files, DefaultSaveFolderIsNamedAfterTheGame) {
    TempDir home;
    // All three variables are saved because the default is reached only with the first two unset,
    // and it is then built from HOME.
    ScopedSetting restore({FileUtils::WRITABLE_PATH_VARIABLE, "XDG_DATA_HOME", "HOME"});
    ::unsetenv(FileUtils::WRITABLE_PATH_VARIABLE);
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", home.path().c_str(), 1);
    EXPECT_EQ(files().getWritablePath(), home.path() + ".local/share/baccarat/");
    EXPECT_TRUE(files().isDirectoryExist(home.path() + ".local/share/baccarat"));
}

TEST_F(Files, AFolderThatCannotBeMadeIsReportedOnceInOneLine) {
    TempDir home;
    // A regular file stands where a parent folder would be needed, so creating the folder fails
    // whatever the user's permissions.
    const std::string blocked = home.write("file", "not a folder") + "/save/";
    files().setWritablePath(blocked);
    ::testing::internal::CaptureStderr();
    // The path is returned even though the folder could not be made. The second call must add
    // nothing to the output, which is why the newlines are counted below.
    EXPECT_EQ(files().getWritablePath(), blocked);
    EXPECT_EQ(files().getWritablePath(), blocked);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.rfind("FILES: cannot create the save folder " + blocked, 0), 0u) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
}

TEST_F(Files, FirstUseOfTheFolderRemovesOnlyOurLeftoverTemporaries) {
    TempDir home;
    // The names removed have something before ".tmp-" and six letters or digits after it. Those
    // kept miss a part of this: "short" has five characters, "ab_cde" contains an underscore, and
    // ".tmp-abcdef" has nothing in front.
    const struct {
        const char* name;
        bool kept;
    } cases[] = {
        {"savedata.dat", true},
        {"savedata.dat.tmp-a1B2c3", false},
        {"redeemcodes.dat.tmp-ZZZZZZ", false},
        {"queuecodes.dat.tmp-000000", false},
        {"deals_cache.json.tmp-q9Q9q9", false},
        {"queuecodes.tmp", true},
        {"notes.tmp-short", true},
        {".tmp-abcdef", true},
        {"photo.tmp-ab_cde", true},
    };
    for (const auto& c : cases)
        home.write(c.name, "x");
    files().setWritablePath(home.path());
    files().getWritablePath();
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(home.path() + c.name), c.kept) << c.name;

    // "later1" has six characters and fits the pattern, so the file survives only because the
    // folder has already been used. A sweep at every call could delete a temporary that is still
    // being written.
    home.write("savedata.dat.tmp-later1", "a save in progress");
    files().getWritablePath();
    EXPECT_TRUE(std::filesystem::exists(home.path() + "savedata.dat.tmp-later1")) << "only at first use";
}

// A writer killed mid-save leaves at most its temporary behind; the next start removes it, and the
// save itself is always one whole version.
TEST_F(Files, SavesKilledMidWriteLeaveWholeFilesAndTheNextStartSweepsTheirTemporaries) {
    TempDir home;
    const std::string path = home.path() + "savedata.dat";
    // The two versions differ in letter and length, so a cut or mixed file equals neither. The
    // large one makes it likelier that a kill lands during a write.
    const std::string small(100, 'a');
    const std::string large(200000, 'b');
    ASSERT_TRUE(files().writeFileAtomically(path, small));
    int leftovers = 0;
    for (int kill = 0; kill < 20; ++kill) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the tests.
            // SIGKILL cannot be caught, which means no cleanup code runs when it ends.
            for (int i = 0;; ++i)
                FileUtils::getInstance().writeFileAtomically(path, i % 2 ? large : small);
        }
        ::usleep(20000);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        const std::string saved = files().getStringFromFile(path);
        EXPECT_TRUE(saved == small || saved == large) << saved.size();
        // A temporary from one round is counted again in each later one, so the total says only
        // whether any were left, not how many.
        for (const auto& entry : std::filesystem::directory_iterator(home.path()))
            leftovers += entry.path().filename() != "savedata.dat";
    }
    EXPECT_GT(leftovers, 0) << "the kills left temporaries behind, as a crash does";
    files().setWritablePath(home.path());
    files().getWritablePath();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(home.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"savedata.dat"});
}

TEST_F(Files, AtomicWriteKeepsTheModeReadableAndWritableByItsOwnerAndWritesThroughLinks) {
    const std::string kept = assets.write("kept.dat", "old");
    ::chmod(kept.c_str(), 0640);
    ASSERT_TRUE(files().writeFileAtomically(kept, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(kept.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // A mode that shut the owner out is not passed on: what is written can be read back.
    for (const mode_t shut : {0000u, 0044u, 0200u}) {
        ::chmod(kept.c_str(), shut);
        ASSERT_TRUE(files().writeFileAtomically(kept, "new"));
        ASSERT_EQ(::stat(kept.c_str(), &info), 0);
        // The owner's read and write bits are added and the rest stays: 0044 becomes 0644, while
        // 0000 and 0200 become 0600.
        EXPECT_EQ(info.st_mode & 07777, shut | 0600u) << std::oct << shut;
    }

    // The umask belongs to the whole process, so the result is stored and the old mask restored
    // before anything is asserted. Here 0666 without the bits of 027 is 0640.
    const mode_t old = ::umask(027);
    const std::string fresh = assets.path() + "fresh.dat";
    const bool written = files().writeFileAtomically(fresh, "new");
    ::umask(old);
    ASSERT_TRUE(written);
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u) << "0666 less the umask";

    const std::string target = assets.write("real/target.dat", "old");
    const std::string link = assets.path() + "link.dat";
    // A relative target is resolved from the link's own folder, so the working directory does not
    // matter.
    ASSERT_EQ(::symlink("real/target.dat", link.c_str()), 0);
    ASSERT_TRUE(files().writeFileAtomically(link, "through"));
    // Renaming a temporary over the link itself would have replaced it with a regular file and
    // left the target old.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(files().getStringFromFile(target), "through");
}

TEST_F(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    const std::string path = assets.path() + "save.dat";
    EXPECT_TRUE(files().writeFileAtomically(path, "first"));
    EXPECT_TRUE(files().writeFileAtomically(path, "second, longer"));
    EXPECT_EQ(files().getStringFromFile(path), "second, longer");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(assets.path()))
        ++entries;
    // The asset folder started empty, so a single entry means that save.dat is there and both
    // temporaries are gone.
    EXPECT_EQ(entries, 1u);
    // A missing parent folder is not created; the write fails instead.
    EXPECT_FALSE(files().writeFileAtomically(assets.path() + "no-such-dir/save.dat", "x"));
    EXPECT_FALSE(files().writeFileAtomically("", "x"));
}

}  // namespace
