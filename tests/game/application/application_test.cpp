// The application's four moments, observed through recording stand-ins: each log line carries what
// the game had already done when the stand-in was called.
#include "LifeCycleRecorder.h"

#include "application/GameApplication.h"
#include "audio/AudioManager.h"
#include "deals/OVDeals.h"
#include "engine/files/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "framework/GWModuleFramework.h"
#include "framework/GWScene.h"
#include "framework/GWSceneManager.h"
#include "shell/GWForegroundChecks.h"
#include "shell/GWUserData.h"
#include "shell/RedeemCodes.h"
#include "support/ReadFile.h"
#include "support/StageFixture.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

using ::testing::ElementsAre;

// The framework as on first use: no game, no modules. A launch earlier in the same process registered
// its modules; they stay alive here, since the framework never deletes a module and process-wide objects
// may still point into one.
void startFromCleanFramework() {
    // Static, so the list lives as long as the process and gathers pointers from every test.
    // Copying has to come before the two clears below, which would otherwise drop the last
    // pointers held here.
    static std::vector<const GWModule*> retired;
    GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    retired.insert(retired.end(), framework->getModules().begin(), framework->getModules().end());
    retired.insert(retired.end(), framework->getMiniGames().begin(), framework->getMiniGames().end());
    framework->clearModules();
    framework->clearMiniGames();
    framework->init();
}

class ApplicationTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        startFromCleanFramework();
        *GWUserData::sharedUserData() = GWUserData();
        // A fatal failure here leaves SetUp at once and gtest skips the test body, so no test runs
        // with an empty writable path. TearDown still runs, so it has to cope with a setup that
        // stopped halfway.
        ASSERT_FALSE(folder.path().empty());
        engine::FileUtils::getInstance().setWritablePath(folder.path());
        PlatformBridge::install(std::make_unique<SnapshotBridge>(log));
        auto audio = std::make_unique<RecordingAudio>(log);
        engine::AudioEngine::setBackend(std::move(audio));
        GWHelperFunctions::setDailyTicketCheck([this] { log.add("daily ticket check"); });
        RedeemCodes::setQueueCheck([this] { log.add("redeem queue check"); });
    }
    // Undoes the setup while log and folder still exist, since members are destroyed only after
    // TearDown returns. The framework is cleaned again so that modules registered by this test
    // aren't seen by the next one, and the base fixture goes last, as it was set up first.
    void TearDown() override {
        GWHelperFunctions::setDailyTicketCheck(nullptr);
        RedeemCodes::setQueueCheck(nullptr);
        engine::AudioEngine::setBackend(nullptr);
        PlatformBridge::install(nullptr);
        engine::FileUtils::getInstance().setWritablePath("");
        startFromCleanFramework();
        StageFixture::TearDown();
    }
    // The name is joined without a separator, so the folder path has to end in one.
    bool saveFileExists() const { return std::filesystem::exists(folder.path() + "savedata.dat"); }
    // The leading space lets flags be chained behind an event: "pause music" with saved true and
    // animating false becomes "pause music saved=1 animating=0".
    static std::string flag(const char* name, bool value) { return std::string(" ") + name + (value ? "=1" : "=0"); }

    TempDir folder;
    LifeCycleLog log;
    engine::NullRenderer renderer;
};

// The save file holds 12345 chips while fresh user data holds 500, so the chips in each log line
// tell whether the save had been loaded by then. The surface and splash lines must still show 500,
// and the line after them 12345.
TEST_F(ApplicationTest, LaunchConfiguresDealsFirstAndLoadsThePlayerAfterTheSplashIsHandedOver) {
    folder.write("savedata.dat", "chips=12345\n");
    log.state = [] {
        return " deals=" + OVDeals::sharedDeals()->getBundleId() +
               flag("game", GWModuleFramework::sharedFramework()->getGameModule() != nullptr) +
               " chips=" + std::to_string(GWUserData::sharedUserData()->chips);
    };
    // Takes the place of window creation: it logs the request, gives the stage a renderer that
    // needs no window, and returns true so that the launch carries on.
    stage().setSurfaceFactory([this](const std::string& title) {
        log.add("surface " + title);
        stage().setRenderer(&renderer);
        return true;
    });

    ASSERT_TRUE(GameApplication::getInstance()->applicationDidFinishLaunching());

    const std::string before = " deals=com.dunmoor.baccarat game=0 chips=500";
    const std::string started = " deals=com.dunmoor.baccarat game=1 chips=500";
    // Fatal, because the lines are indexed below. It asks for at least three, leaving the launch
    // free to log more afterwards.
    ASSERT_GE(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "surface Game" + before);
    EXPECT_EQ(log.lines[1], "screen Splash Screen" + started);
    // Loading the save applies the notification choice, after the splash is on its way.
    EXPECT_EQ(log.lines[2], "removeTicketNotification deals=com.dunmoor.baccarat game=1 chips=12345");
    EXPECT_STREQ(GWSceneManager::sharedSceneManager()->currentScene()->getSceneName(), "Splash Screen");

    const GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    // Positions follow the order of registration: the cards module comes first and the game is
    // appended after it.
    ASSERT_EQ(framework->numberOfModules(), 2);
    EXPECT_EQ(framework->getModule(0)->getName(), "Cards");
    EXPECT_EQ(framework->getModule(1), framework->getGameModule());
    EXPECT_EQ(framework->getGameModule()->getName(), "Game");
}

TEST_F(ApplicationTest, WithoutASurfaceTheLaunchFailsBeforeTheGameStarts) {
    stage().setSurfaceFactory([](const std::string&) { return false; });
    EXPECT_FALSE(GameApplication::getInstance()->applicationDidFinishLaunching());
    EXPECT_EQ(GWModuleFramework::sharedFramework()->getGameModule(), nullptr);
    EXPECT_EQ(GWSceneManager::sharedSceneManager()->currentScene(), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ApplicationTest, BackgroundSavesThenStopsTheLoopThenPauses) {
    AudioManager audio;
    audio.updateInstance();
    // Differs from the default of 500, so finding it in the file shows that the current data was
    // written.
    GWUserData::sharedUserData()->chips = 777;
    log.state = [this] { return flag("saved", saveFileExists()) + flag("animating", stage().isAnimating()); };

    GameApplication::getInstance()->applicationDidEnterBackground();

    // ElementsAre fixes both the number and the order of the lines. saved=1 and animating=0
    // already on the first one show that saving and stopping were both done before any audio was
    // paused.
    EXPECT_THAT(log.lines, ElementsAre("pause effects saved=1 animating=0", "pause music saved=1 animating=0"));
    // The newline in the search text rules out a longer number such as 7770.
    EXPECT_NE(readFile(folder.path() + "savedata.dat").find("chips=777\n"), std::string::npos);
}

TEST_F(ApplicationTest, ForegroundRestartsTheLoopResumesThenRunsTheDailyTicketAndRedeemChecks) {
    AudioManager audio;
    audio.updateInstance();
    // Stopped beforehand, so animating=1 in the log can only come from the call under test.
    stage().stopAnimation();
    log.state = [this] { return flag("animating", stage().isAnimating()); };

    GameApplication::getInstance()->applicationWillEnterForeground();

    EXPECT_THAT(log.lines, ElementsAre("resume effects animating=1", "resume music animating=1",
                                       "daily ticket check animating=1", "redeem queue check animating=1"));
}

}  // namespace
