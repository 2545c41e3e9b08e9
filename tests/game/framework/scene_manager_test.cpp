/*
 * Drives the scene manager frame by frame and checks which scene is current, when a replaced scene
 * is cleared, and what is reported to the platform. Running a scene reports its name and shows it
 * at once if there is no current scene, otherwise with a fade. The replaced scene is cleared one
 * second later, while the fade is still going on. Clearing is where a scene saves, so the tests
 * count saves and expect exactly one for each scene that leaves. Scenes are reference counted, and
 * the tests hold their own references in order to inspect them after the stage has let go.
 */
#include "engine/host/Stage.h"
#include "engine/input/EventListener.h"
#include "framework/GWLayer.h"
#include "framework/GWScene.h"
#include "framework/GWSceneManager.h"
#include "support/RecordingBridge.h"
#include "support/StageFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A screen that counts its saves (done in clearScene, as the table scene does) and its key releases.
class SavingScene : public GWScene {
public:
    // Returns an autoreleased scene, so a test that wants to look at it later must hold it in a
    // RefPtr. A null name leaves the scene's name as the base class set it.
    static SavingScene* create(const char* name) {
        return engine::createAutoreleasedWith<SavingScene>([name](SavingScene& s) {
            if (!s.GWScene::init()) return false;
            if (name) s.sceneName = name;
            return true;
        });
    }
    void clearScene() override {
        // Counts each call, not only the first, so a second clear of the same scene would show up
        // as saves being 2.
        ++saves;
        GWScene::clearScene();
    }
    void onKeyReleased(int keyCode) override { keys.push_back(keyCode); }

    int saves = 0;
    std::vector<int> keys;
};

// Steps of a quarter second add up exactly, so "one second" is a whole number of frames.
constexpr float STEP = 0.25f;

class SceneManagerTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // The bridge writes into calls, a member of this fixture, and is therefore uninstalled in
        // TearDown.
        PlatformBridge::install(std::make_unique<RecordingBridge>(calls));
    }
    void TearDown() override {
        StageFixture::TearDown();
        PlatformBridge::install(nullptr);
    }
    GWSceneManager& manager() { return *GWSceneManager::sharedSceneManager(); }

    std::vector<std::string> calls;
};

TEST_F(SceneManagerTest, FirstSceneIsShownAtOnceAndEveryNameIsReported) {
    // Running null does nothing, both here with no scene and further down with one already
    // showing.
    manager().runScene(nullptr);
    EXPECT_EQ(manager().currentScene(), nullptr);
    EXPECT_EQ(stage().getRunningScene(), nullptr);

    engine::RefPtr<SavingScene> splash = SavingScene::create("Splash Screen");
    manager().runScene(splash.get());
    EXPECT_EQ(manager().currentScene(), splash.get());
    EXPECT_EQ(stage().getRunningScene(), splash.get());
    // There is nothing to fade from, so the first scene is in place at once.
    EXPECT_FALSE(stage().isTransitionRunning());
    EXPECT_TRUE(splash->isRunning());

    // A scene whose subclass never names itself is reported with the empty name.
    engine::RefPtr<SavingScene> unnamed = SavingScene::create(nullptr);
    manager().runScene(unnamed.get());
    manager().runScene(nullptr);
    EXPECT_EQ(manager().currentScene(), unnamed.get());
    EXPECT_TRUE(stage().isTransitionRunning());
    // Two entries only: neither of the null calls was reported.
    EXPECT_EQ(calls, (std::vector<std::string>{"trackScreen(Splash Screen)", "trackScreen()"}));
    // Twenty quarter-second steps are 5 s, well past both the delayed clear and the end of the
    // fade.
    frames(20, STEP);
    EXPECT_EQ(splash->saves, 1);
    EXPECT_EQ(unnamed->saves, 0);
}

TEST_F(SceneManagerTest, OutgoingSceneIsClearedOneSecondAfterItsReplacement) {
    engine::RefPtr<SavingScene> menu = SavingScene::create("Main Menu");
    engine::RefPtr<SavingScene> table = SavingScene::create("BAC Table");
    manager().runScene(menu.get());
    manager().runScene(table.get());

    // Actions take their first step in the frame after they start, so 1 s is reached in frame 5.
    frames(4, STEP);
    EXPECT_EQ(menu->saves, 0);
    // The one child is the content layer, which clearing removes.
    EXPECT_EQ(menu->getChildrenCount(), 1u);
    frames(1, STEP);
    EXPECT_EQ(menu->saves, 1);
    EXPECT_TRUE(menu->isCleared());
    // The test's RefPtr keeps the scene itself alive, so its emptied state can be read.
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    EXPECT_EQ(menu->getContents(), nullptr);

    // The fade ends on the next frame; the outgoing scene leaves without a second save.
    frames(2, STEP);
    EXPECT_FALSE(stage().isTransitionRunning());
    EXPECT_FALSE(menu->isRunning());
    // Leaving the stage also makes sure that a scene is cleared, but this one already was, so the
    // count stays at 1.
    EXPECT_EQ(menu->saves, 1);
    EXPECT_EQ(table->saves, 0);
    EXPECT_EQ(table->getChildrenCount(), 1u);
}

TEST_F(SceneManagerTest, TwoQuickChangesClearEachOutgoingSceneOnItsOwnSecond) {
    engine::RefPtr<SavingScene> a = SavingScene::create("A");
    engine::RefPtr<SavingScene> b = SavingScene::create("B");
    engine::RefPtr<SavingScene> c = SavingScene::create("C");
    manager().runScene(a.get());
    manager().runScene(b.get());
    // Half of a's second passes before the next change. The clear of a began with b's arrival and
    // falls due in frame 5; that of b begins only now, after frame 2, and falls due in frame 7.
    frames(2, STEP);
    manager().runScene(c.get());
    EXPECT_EQ(manager().currentScene(), c.get());

    // Frame 5 in total. The second change neither cancelled a's clear nor brought b's forward.
    frames(3, STEP);  // a's second is up
    EXPECT_EQ(a->saves, 1);
    EXPECT_EQ(b->saves, 0);
    frames(1, STEP);
    EXPECT_EQ(b->saves, 0);
    // Frame 7 in total, the fifth since c arrived.
    frames(1, STEP);  // b's second is up
    EXPECT_EQ(b->saves, 1);
    EXPECT_EQ(manager().currentScene(), c.get());
    // Lets the last fade finish, and shows that no further clear reaches any of the three.
    frames(4, STEP);
    EXPECT_EQ(a->saves, 1);
    EXPECT_EQ(b->saves, 1);
    EXPECT_EQ(c->saves, 0);
    EXPECT_EQ(stage().getRunningScene(), c.get());
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
}

TEST_F(SceneManagerTest, ASceneAlreadyOnTheStageIsNotRunAgain) {
    engine::RefPtr<SavingScene> menu = SavingScene::create("Main Menu");
    engine::RefPtr<SavingScene> table = SavingScene::create("BAC Table");
    manager().runScene(menu.get());
    manager().runScene(menu.get());  // the current scene
    manager().runScene(table.get());
    // Menu is no longer current but is still on the stage with its clear pending, so the request
    // is refused and table stays.
    manager().runScene(menu.get());  // still fading out
    EXPECT_EQ(manager().currentScene(), table.get());
    // Refused requests are not reported either: four calls, two entries.
    EXPECT_EQ(calls, (std::vector<std::string>{"trackScreen(Main Menu)", "trackScreen(BAC Table)"}));
    frames(8, STEP);
    // The refused request did not disturb the pending clear, which still ran once.
    EXPECT_EQ(menu->saves, 1);
    EXPECT_EQ(table->saves, 0);
    EXPECT_TRUE(table->isRunning());
}

TEST_F(SceneManagerTest, OutgoingSceneSavesOnceEvenWhenItsDelayedClearNeverFires) {
    // Each case loses the delayed clear in a different way after one frame of the fade. The scene
    // must then be cleared as it leaves the stage, or its save would be lost.
    const struct {
        const char* how;
        std::function<void(engine::Stage&, SavingScene&)> loseTheClear;
    } cases[] = {
        {"its actions are stopped, then the fade ends",
         [](engine::Stage& stage, SavingScene& old) {
             // The delayed clear is an action of the outgoing scene, so this cancels it. The eight
             // steps that follow, 2 s, carry the fade to its end.
             old.stopAllActions();
             for (int i = 0; i < 8; ++i)
                 stage.step(STEP);
         }},
        {"the stage is torn down during the fade", [](engine::Stage& stage, SavingScene&) { stage.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Starts each case with no current scene, so that old is shown without a fade and next is
        // the one that replaces it.
        stage().reset();
        engine::RefPtr<SavingScene> old = SavingScene::create("Old");
        engine::RefPtr<SavingScene> next = SavingScene::create("Next");
        manager().runScene(old.get());
        manager().runScene(next.get());
        // One frame puts the fade under way, long before the clear is due in frame 5.
        frames(1, STEP);
        c.loseTheClear(stage(), *old);
        EXPECT_EQ(old->saves, 1);
        EXPECT_TRUE(old->isCleared());
        EXPECT_FALSE(old->isRunning());
    }
}

TEST_F(SceneManagerTest, DestroyedCurrentSceneIsForgotten) {
    // Deliberately not kept in a RefPtr, so that the reset below destroys it.
    manager().runScene(SavingScene::create("Gone"));
    ASSERT_NE(manager().currentScene(), nullptr);
    stage().reset();  // the stage held the only reference
    // The manager does not keep its current scene alive, and it must give null here, not a pointer
    // to a destroyed scene.
    EXPECT_EQ(manager().currentScene(), nullptr);

    // The next scene is a first scene again: shown without a fade.
    engine::RefPtr<SavingScene> next = SavingScene::create("Next");
    manager().runScene(next.get());
    EXPECT_FALSE(stage().isTransitionRunning());
    EXPECT_EQ(stage().getRunningScene(), next.get());
}

TEST_F(SceneManagerTest, ContentLayerForwardsReleasedKeysToItsScene) {
    engine::RefPtr<SavingScene> scene = SavingScene::create("Keys");
    manager().runScene(scene.get());
    ASSERT_NE(scene->getContents(), nullptr);
    // The content layer is the scene's first child; it receives the keys and passes them on.
    EXPECT_EQ(scene->getChildren().front(), static_cast<engine::Node*>(scene->getContents()));

    stage().keyPressed(engine::KEY_BACK);
    frames(1);
    // A press alone passes nothing on; only the release does.
    EXPECT_TRUE(scene->keys.empty());
    stage().keyReleased(engine::KEY_BACK);
    stage().keyReleased(65);
    frames(1);
    // Both releases arrive, in order, so forwarding is not limited to the back key.
    EXPECT_EQ(scene->keys, (std::vector<int>{engine::KEY_BACK, 65}));
}

}  // namespace
