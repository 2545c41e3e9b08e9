// The splash opens the scene it was told to open exactly once, three seconds after its view was built,
// whatever the player does meanwhile.
#include "engine/input/EventListener.h"
#include "framework/GWSceneManager.h"
#include "framework/SplashScreen.h"
#include "framework/SplashScreenView.h"
#include "support/RecordingBridge.h"
#include "support/StageFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Steps of a quarter second are exact in binary, so 3.0 s is reached on a known frame: the splash's
// actions take their first step at elapsed 0, the thirteenth step reaches 3.0 s.
constexpr float STEP = 0.25f;
constexpr int FRAMES_TO_MENU = 13;
// Twelve quarter seconds make 3.0 s, so a splash of a different length stops the build here
// instead of shifting the frames the tests count.
static_assert(SplashScreenView::DURATION == (FRAMES_TO_MENU - 1) * STEP);

// Stands in for the main menu the application names.
class NextScene : public GWScene {
public:
    static NextScene* create() { return engine::createAutoreleased<NextScene>(); }
    bool init() override {
        if (!GWScene::init()) return false;
        // menusRequested() looks for this name inside the recorded trackScreen call and the test
        // compares it with getSceneName(), so the strings must stay identical.
        sceneName = "Main Menu";
        return true;
    }
};

class SplashScreenTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        PlatformBridge::install(std::make_unique<RecordingBridge>(calls));
        SplashScreenScene::setNextScene([] { return NextScene::create(); });
    }
    void TearDown() override {
        // The scene factory and the bridge are set through static functions and outlive the
        // fixture, so both are cleared here before calls is destroyed.
        SplashScreenScene::setNextScene(nullptr);
        PlatformBridge::install(nullptr);
        StageFixture::TearDown();
    }
    int menusRequested() const { return static_cast<int>(std::count(calls.begin(), calls.end(), "trackScreen(Main Menu)")); }

    std::vector<std::string> calls;
};

TEST_F(SplashScreenTest, WithoutANextSceneTheSplashStays) {
    SplashScreenScene::setNextScene(nullptr);
    GWSceneManager::sharedSceneManager()->runScene(SplashScreenScene::create());
    // Four frames beyond the one that reaches 3.0 s, so a splash that tried to leave would have
    // done so.
    frames(FRAMES_TO_MENU + 4, STEP);
    EXPECT_STREQ(GWSceneManager::sharedSceneManager()->currentScene()->getSceneName(), "Splash Screen");
    // Comparing the whole list also rules out any other recorded call, not just a second screen.
    EXPECT_EQ(calls, std::vector<std::string>{"trackScreen(Splash Screen)"});
}

struct Interference {
    const char* name;
    std::function<void(engine::Stage&)> act;
};

class SplashScreenInput : public SplashScreenTest, public ::testing::WithParamInterface<Interference> {};

TEST_P(SplashScreenInput, OpensTheMainMenuOnceAtThreeSeconds) {
    GWSceneManager::sharedSceneManager()->runScene(SplashScreenScene::create());
    ASSERT_EQ(calls, std::vector<std::string>{"trackScreen(Splash Screen)"});

    // Four steps bring the splash to 0.75 s, since the first step counts as elapsed 0; the
    // interference lands well inside the wait.
    frames(4, STEP);
    GetParam().act(stage());
    // Eight more frames make twelve steps, which is 2.75 s: the last frame on which the splash
    // must still be waiting.
    frames(FRAMES_TO_MENU - 1 - 4, STEP);
    EXPECT_EQ(menusRequested(), 0) << "before 3.0 s";
    // The back key must neither skip the splash nor ask the stage to end.
    EXPECT_FALSE(stage().isEndRequested());

    frames(1, STEP);
    EXPECT_EQ(menusRequested(), 1) << "at 3.0 s";
    EXPECT_STREQ(GWSceneManager::sharedSceneManager()->currentScene()->getSceneName(), "Main Menu");

    // Five more seconds, longer than the whole splash, so a repeated opening would show in the
    // count.
    frames(20, STEP);
    EXPECT_EQ(menusRequested(), 1) << "later";
}

INSTANTIATE_TEST_SUITE_P(
    , SplashScreenInput,
    ::testing::Values(Interference{"NoInput", [](engine::Stage&) {}},
                      Interference{"Touches",
                                   [](engine::Stage& stage) {
                                       // A tap with one finger, then a drag of 100 units with a
                                       // second one, all within a single frame.
                                       stage.touchBegan(0, 100, 100);
                                       stage.touchEnded(0, 100, 100);
                                       stage.touchBegan(1, 500, 400);
                                       stage.touchMoved(1, 600, 400);
                                       stage.touchEnded(1, 600, 400);
                                   }},
                      Interference{"BackKey",
                                   [](engine::Stage& stage) {
                                       stage.keyPressed(engine::KEY_BACK);
                                       stage.keyReleased(engine::KEY_BACK);
                                   }}),
    [](const ::testing::TestParamInfo<Interference>& info) { return info.param.name; });

}  // namespace
