/*
 * Exercises loading and saving of the shared user record through a real savedata.dat in a
 * temporary folder. A load fills the record, passes deal speed and sound settings to the live
 * owners, and turns the notification choices into platform calls, which a recording bridge logs in
 * order. A save collects the values back from the record and those owners. The record, the
 * writable path, the bridge and the save hold outlive a single test, so the fixture resets them
 * around each one.
 */
#include "audio/AudioManager.h"
#include "cards/ModuleCards.h"
#include "engine/files/FileUtils.h"
#include "framework/GWModuleFramework.h"
#include "platform/PlatformBridge.h"
#include "shell/GWUserData.h"
#include "shell/GWUserDataSave.h"
#include "support/BoundByFileModes.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Kept outside the bridge because install takes ownership of it, which leaves the tests no pointer
// to ask.
std::vector<std::string> platformCalls;

// Only the ticket and push calls are logged; the empty overrides keep other calls out of the exact
// lists the tests compare.
struct RecordingBridge final : PlatformBridge {
    void goToURL(const std::string&, const std::string&) override {}
    void trackScreen(const std::string&) override {}
    void trackEvent(const std::string&) override {}
    void removeTicketNotification() override { platformCalls.push_back("removeTicketNotification"); }
    void scheduleTicketNotification() override { platformCalls.push_back("scheduleTicketNotification"); }
    void enablePush() override { platformCalls.push_back("enablePush"); }
    void disablePush() override { platformCalls.push_back("disablePush"); }
    void enableScreenSleep() override {}
    void disableScreenSleep() override {}
    void reportBug() override {}
    void tweet(const std::string&, const std::string&, TweetCallback) override {}
};

// The game's owners of the saved settings, as the game module builds them.
struct GameOwners {
    AudioManager audio;
    std::unique_ptr<ModuleCards> cards{ModuleCards::create()};
    GameOwners() { GWModuleFramework::sharedFramework()->addModule(cards.get()); }
    // The module is taken out of the framework while cards still exists, since members are
    // destroyed only after this body has run.
    ~GameOwners() { GWModuleFramework::sharedFramework()->removeModule(*cards); }
};

class UserDataSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        engine::FileUtils::getInstance().setWritablePath(dir);
        PlatformBridge::install(std::make_unique<RecordingBridge>());
        platformCalls.clear();
        *GWUserData::sharedUserData() = GWUserData();
    }
    // A hold left by an unreadable save would otherwise stop the next test from saving.
    void TearDown() override {
        releaseSaveHold();
        PlatformBridge::install(nullptr);
        engine::FileUtils::getInstance().setWritablePath("");
    }
    void writeSaveFile(const std::string& text) { std::ofstream(dir + "savedata.dat", std::ios::binary) << text; }

    // Declared before dir, which is initialised from it. File names are appended to dir directly,
    // so the path has to end in a separator.
    TempDir folder;
    const std::string dir = folder.path();
    GameOwners owners;
};

}  // namespace

TEST_F(UserDataSaveTest, FirstLaunchKeepsDefaultsSchedulesTheTicketAndEnablesPush) {
    EXPECT_EQ(getSaveFilePath(), dir + "savedata.dat");
    loadUserData();
    GWUserData* record = GWUserData::sharedUserData();
    EXPECT_EQ(record->chips, 500);
    EXPECT_EQ(record->tickets, 0);
    EXPECT_EQ(platformCalls,
              (std::vector<std::string>{"removeTicketNotification", "scheduleTicketNotification", "enablePush"}));

    // The speed is changed in its owner and not in the record, so "dealSpeed=1" in the file shows
    // that saving asks the owner.
    owners.cards->setDealSpeed(1);
    saveUserData();
    std::ifstream saved(dir + "savedata.dat");
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(saved, line))
        lines.push_back(line);
    // The index checks below pin the line order as well as the values: lines[5] is the sixth line.
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[5], "dealSpeed=1");
    // The key with its equals sign is 12 characters long. The date after it varies, so the test
    // only requires that it is not the 2000/01/01 placeholder.
    EXPECT_EQ(lines[12].substr(0, 12), "firstPlayed=");
    EXPECT_NE(lines[12], "firstPlayed=2000/01/01");
}

TEST_F(UserDataSaveTest, LoadHandsSettingsToTheirOwnersAndAppliesTheChoices) {
    // No tableChips line is given, yet the record must end with tableChips at 2500, the same as
    // chips.
    writeSaveFile("chips=2500\ndealSpeed=2\nsound=0\nmusic=0\nlocalNotifications=0\npushNotifications=0\n");
    loadUserData();
    GWUserData* record = GWUserData::sharedUserData();
    EXPECT_EQ(record->chips, 2500);
    EXPECT_EQ(record->tableChips, 2500);
    EXPECT_EQ(owners.cards->getDealSpeed(), 2);
    EXPECT_FALSE(owners.audio.isSoundEnabled());
    EXPECT_FALSE(owners.audio.isMusicEnabled());
    // With local notifications off, the pending ticket is still removed but no new one is
    // scheduled.
    EXPECT_EQ(platformCalls, (std::vector<std::string>{"removeTicketNotification", "disablePush"}));
}

TEST_F(UserDataSaveTest, WatchLoaderTouchesNoSettingOrPlatformState) {
    // The last three values differ from the defaults (speed 0, sound on, push on), so one that
    // leaked through would show.
    writeSaveFile("chips=42\ntableChips=7\ndealSpeed=2\nsound=0\npushNotifications=0\n");
    loadWatchData();
    GWUserData* record = GWUserData::sharedUserData();
    EXPECT_EQ(record->chips, 42);
    EXPECT_EQ(record->tableChips, 7);
    EXPECT_TRUE(record->pushNotifications);
    EXPECT_EQ(owners.cards->getDealSpeed(), 0);
    EXPECT_TRUE(owners.audio.isSoundEnabled());
    EXPECT_TRUE(platformCalls.empty());
}

TEST_F(UserDataSaveTest, ARelativeSaveFolderKeepsTheProgressAcrossLaunches) {
    const std::filesystem::path here = std::filesystem::current_path();
    // The relative folder "save" resolves against the working directory, so that is moved into the
    // temporary folder first. Clearing the explicit path then lets the environment variable
    // decide.
    std::filesystem::current_path(dir);
    ::setenv(engine::FileUtils::WRITABLE_PATH_VARIABLE, "save", 1);
    engine::FileUtils::getInstance().setWritablePath("");
    GWUserData::sharedUserData()->setChips(123456);
    saveUserData();
    *GWUserData::sharedUserData() = GWUserData();
    loadUserData();
    // Copied out so that the variable and the working directory are restored before anything is
    // checked.
    const long long loaded = GWUserData::sharedUserData()->chips;
    ::unsetenv(engine::FileUtils::WRITABLE_PATH_VARIABLE);
    std::filesystem::current_path(here);
    EXPECT_EQ(loaded, 123456);
    EXPECT_TRUE(std::filesystem::exists(dir + "save/savedata.dat"));
}

TEST_F(UserDataSaveTest, ASaveThatCannotBeReadIsKeptToldOnceAndNotSavedOver) {
    const std::string path = dir + "savedata.dat";
    writeSaveFile("chips=7000\ntickets=4\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // A superuser is not stopped by file modes, so the load goes through the helper. It has to run
    // in this process, because the checks below read the state it leaves behind.
    ASSERT_TRUE(runBoundByFileModes([] {
        testing::internal::CaptureStderr();
        loadUserData();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "SAVE: cannot read " + getSaveFilePath() +
                            " (Permission denied): it is kept as it is, and nothing is saved until it can be read\n");
    }));
    GWUserData* record = GWUserData::sharedUserData();
    EXPECT_EQ(record->chips, 500);
    EXPECT_TRUE(isSaveHeldBack());
    // The choices of a new player still reach the platform.
    EXPECT_EQ(platformCalls,
              (std::vector<std::string>{"removeTicketNotification", "scheduleTicketNotification", "enablePush"}));

    record->setChips(509);
    saveUserData();
    // A save that replaced the file with a new one would have changed its mode, so the mode is
    // checked before the test restores it.
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::none);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(readFile(path), "chips=7000\ntickets=4\n");
    // Taking the notice also clears it, so a second call finds nothing to tell.
    EXPECT_TRUE(takeSaveHeldBackNotice());
    EXPECT_FALSE(takeSaveHeldBackNotice());

    // Once the player has mended it, the next launch loads and saves as usual.
    releaseSaveHold();
    loadUserData();
    EXPECT_EQ(record->chips, 7000);
    EXPECT_FALSE(isSaveHeldBack());
    EXPECT_FALSE(takeSaveHeldBackNotice());
    record->setChips(7010);
    saveUserData();
    EXPECT_NE(readFile(path).find("chips=7010\n"), std::string::npos);
}
