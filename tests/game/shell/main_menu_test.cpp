// The main menu's table strip through the real view: locks and pictures from the player's winnings and
// balance, a table entered by touch handing its stakes to the game module, swipes entering nothing,
// the back key, and the view's chips listener outliving nothing.
#include "audio/AudioManager.h"
#include "engine/audio/SilentAudio.h"
#include "engine/input/EventListener.h"
#include "engine/render/NullRenderer.h"
#include "framework/GWModuleFramework.h"
#include "framework/GWScene.h"
#include "framework/GWSceneManager.h"
#include "game/framework/TestModules.h"
#include "shell/FooterBar.h"
#include "shell/GWForegroundChecks.h"
#include "shell/GWUserData.h"
#include "shell/HeaderBar.h"
#include "shell/HeaderPopup.h"
#include "shell/MainMenu.h"
#include "shell/MainMenuScene.h"
#include "shell/MainMenuView.h"
#include "shell/RedeemCodes.h"
#include "support/RecordingBridge.h"
#include "support/StageFixture.h"
#include "widgets/GWButton.h"
#include "widgets/GWMessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

using engine::Vec2;

// The game module as the menu sees it; it counts the table scenes the menu asks for.
TestGame& game() {
    // Built and started on the first call, then shared by the tests that run in this process. It
    // is not deleted, so counts and stakes carry over from one test to the next unless SetUp
    // resets them.
    static TestGame* const module = [] {
        auto* created = new TestGame();
        GWModuleFramework::sharedFramework()->startGame(created, false);
        return created;
    }();
    return *module;
}

class MainMenuTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // A surface fixes the screen's size class, so the search paths find the menu's pictures.
        stage().setRenderer(&renderer);
        // Called for its effect: the first call starts the module before the framework sets up its
        // resource paths.
        game();
        GWModuleFramework::sharedFramework()->initializeResourcePaths();
        game().getAudioManager().updateInstance();
        auto backend = std::make_unique<engine::SilentAudio>();
        // The raw pointer has to be taken before the move, which leaves backend empty. It stays
        // usable until TearDown replaces the audio backend.
        silent = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
        PlatformBridge::install(std::make_unique<RecordingBridge>(calls));
        *GWUserData::sharedUserData() = GWUserData();
        // The module outlives each test, so the count starts from zero here.
        game().scenesBuilt = 0;
    }
    // The stage is taken down while the bridge and the audio backend are still installed. The
    // bridge records into the calls member, so it must be uninstalled before the fixture is
    // destroyed. Resetting the user data keeps one test's winnings out of the next.
    void TearDown() override {
        StageFixture::TearDown();
        PlatformBridge::install(nullptr);
        engine::AudioEngine::setBackend(nullptr);
        *GWUserData::sharedUserData() = GWUserData();
    }

    // A menu on screen, the first scene so there is no fade.
    MainMenuView& openMenu() {
        MainMenuScene* scene = MainMenuScene::create();
        GWSceneManager::sharedSceneManager()->runScene(scene);
        frames(1);
        // The view belongs to the scene, so the reference is good only while that scene lives.
        return *scene->getMainMenu()->getMainMenuView();
    }

    // Window pixels of a node's centre (the frame is the design size here).
    Vec2 pixelsOf(const engine::Node& node) const {
        // World y grows upwards and window y downwards, hence the subtraction: in a frame 600
        // high, a world y of 100 becomes 500.
        const Vec2 world = node.convertToWorldSpace(Vec2(0, 0));
        return Vec2(world.x, engine::Stage::getInstance().getFrameSize().height - world.y);
    }

    // A frame runs between press and release, so the button sees them as two separate steps.
    void tap(const engine::Node& node) {
        const Vec2 at = pixelsOf(node);
        stage().touchBegan(0, at.x, at.y);
        frames(1);
        stage().touchEnded(0, at.x, at.y);
        frames(1);
    }

    void swipeFrom(const engine::Node& node);
    void pressBack();

    // Compares the bare file name with its extension, so the folder the search paths picked does
    // not matter.
    bool played(const std::string& sound) const {
        return std::any_of(silent->effects().begin(), silent->effects().end(), [&](const auto& effect) {
            return std::filesystem::path(effect.file).filename() == sound;
        });
    }

    engine::NullRenderer renderer;
    engine::SilentAudio* silent = nullptr;
    std::vector<std::string> calls;
};

// Pairs the winnings with the number of open tables, counted from table 0.
struct UnlockCase {
    long long tableChips;
    int unlockedTables;
};

class MainMenuUnlocks : public MainMenuTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(MainMenuUnlocks, TablesUnlockFromTableWinningsNotTheBalance) {
    GWUserData::sharedUserData()->tableChips = GetParam().tableChips;
    // Far more than the 10'000'000'000 that opens the last table, so a lock that looked at the
    // balance would open everything and fail the test.
    GWUserData::sharedUserData()->chips = 100'000'000'000;
    MainMenuView& view = openMenu();
    ASSERT_EQ(view.getPlateButtons().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // With 10'000 in winnings the count is 2: tables 0 and 1 are open, 2 to 7 locked.
        const bool unlocked = i < GetParam().unlockedTables;
        const size_t at = static_cast<size_t>(i);
        EXPECT_EQ(view.getPlateButtons()[at]->getEnabled(), unlocked) << "table " << i;
        EXPECT_EQ(view.getPictureButtons()[at]->isVisible(), unlocked) << "table " << i;
        // The lock and the picture are opposites: exactly one of them shows for a table.
        EXPECT_EQ(view.getLockSprites()[at]->isVisible(), !unlocked) << "table " << i;
    }
}

// The values sit on both sides of a limit, which is inclusive: 9'999 leaves one table open and
// 10'000 opens the second, while 999'999 gives three and 1'000'000 four. Table 0 needs no
// winnings.
INSTANTIATE_TEST_SUITE_P(, MainMenuUnlocks,
                         ::testing::Values(UnlockCase{0, 1}, UnlockCase{9'999, 1}, UnlockCase{10'000, 2},
                                           UnlockCase{999'999, 3}, UnlockCase{1'000'000, 4},
                                           UnlockCase{10'000'000'000, 8}));

TEST_F(MainMenuTest, PicturesFadeForTablesTheBalanceCannotEnterAndFollowItsChanges) {
    // Enough to unlock table 1, so the balance alone decides how its picture looks. 99 is one
    // short of that table's minimum bet of 100 but covers the 10 of table 0.
    GWUserData::sharedUserData()->tableChips = 10'000;
    GWUserData::sharedUserData()->chips = 99;
    MainMenuView& view = openMenu();
    const GWButton* truckStop = view.getPictureButtons()[1];
    EXPECT_EQ(truckStop->getButtonView()->getChildren().front()->getOpacity(), 128);
    EXPECT_EQ(view.getPictureButtons()[0]->getButtonView()->getChildren().front()->getOpacity(), 255);

    // No frame runs before the next check: the view updates the picture within setChips itself,
    // unlike the header bar's label, which follows a frame later.
    GWUserData::sharedUserData()->setChips(100);
    EXPECT_EQ(truckStop->getButtonView()->getChildren().front()->getOpacity(), 255);
}

TEST_F(MainMenuTest, TappingTheFirstTableHandsItsStakesToTheGameModule) {
    MainMenuView& view = openMenu();
    // The fresh record's 500 chips cover this table's minimum of 10.
    tap(*view.getPlateButtons()[0]);
    EXPECT_EQ(game().scenesBuilt, 1);
    EXPECT_EQ(game().getAnte(), 1);
    EXPECT_EQ(game().getMinBuyIn(), 10);
    EXPECT_EQ(game().getMaxBuyIn(), 1000);
    EXPECT_TRUE(played("table_selected.wav"));
}

TEST_F(MainMenuTest, EachTableHandsItsOwnStakes) {
    GWUserData::sharedUserData()->tableChips = 10'000'000'000;
    GWUserData::sharedUserData()->chips = 100'000'000'000;
    MainMenuView& view = openMenu();
    for (int i = 0; i < 8; ++i) {
        // Calls the handler directly with no frames in between, so this covers the step from index
        // to stakes and not the touch path. The literal numbers for table 0 are pinned by the test
        // above.
        view.onTableButtonPressed(&view, i);
        EXPECT_EQ(game().getAnte(), MainMenuView::getTableAnte(i));
        EXPECT_EQ(game().getMinBuyIn(), MainMenuView::getTableMinimumBet(i));
        EXPECT_EQ(game().getMaxBuyIn(), MainMenuView::getTableMaximumBet(i));
    }
    EXPECT_EQ(game().scenesBuilt, 8);
    // -1 and 8 lie just outside the valid range of 0 to 7.
    view.onTableButtonPressed(&view, -1);
    view.onTableButtonPressed(&view, 8);
    EXPECT_EQ(game().scenesBuilt, 8) << "out-of-range indices are ignored";
}

TEST_F(MainMenuTest, ALockedTableCannotBeTapped) {
    // The balance is ample for table 1, but the winnings are still 0, so the lock is the only
    // thing that can stop the tap.
    GWUserData::sharedUserData()->chips = 1'000'000;
    MainMenuView& view = openMenu();
    tap(*view.getPlateButtons()[1]);
    EXPECT_EQ(game().scenesBuilt, 0);
}

// Along the strip by more than the dynamic 15 units and back to where it began, then released there.
void MainMenuTest::swipeFrom(const engine::Node& node) {
    const Vec2 start = pixelsOf(node);
    stage().touchBegan(0, start.x, start.y);
    frames(1);
    for (int step = 1; step <= 10; ++step) {
        // Moves 4 pixels a step up to 40, passing the 15 units at the fourth step (16). Pixels and
        // units agree because the frame is the design size.
        stage().touchMoved(0, start.x + 4.f * step, start.y);
        frames(1);
    }
    // Back over the starting point, so the release falls on the button that was pressed. Only the
    // movement in between can keep it from counting as a tap.
    stage().touchMoved(0, start.x, start.y);
    frames(1);
    stage().touchEnded(0, start.x, start.y);
    frames(1);
}

TEST_F(MainMenuTest, ASwipeAlongTheStripEntersNoTableFromItsPlateOrItsPicture) {
    MainMenuView& view = openMenu();
    swipeFrom(*view.getPlateButtons()[0]);
    swipeFrom(*view.getPictureButtons()[0]);
    EXPECT_EQ(game().scenesBuilt, 0);
    EXPECT_TRUE(view.getPlateButtons()[0]->getEnabled()) << "the end of the touch restores the plates";

    // Plain taps on the same two buttons do enter, which shows that the zero above came from the
    // swipe and not from buttons that had gone dead.
    tap(*view.getPlateButtons()[0]);
    tap(*view.getPictureButtons()[0]);
    EXPECT_EQ(game().scenesBuilt, 2);
}

// A swipe the platform takes away (a call, the app leaving) must not leave the tables dead.
TEST_F(MainMenuTest, ACancelledSwipeRestoresTheTables) {
    MainMenuView& view = openMenu();
    const Vec2 start = pixelsOf(*view.getPlateButtons()[0]);
    stage().touchBegan(0, start.x, start.y);
    frames(1);
    stage().touchMoved(0, start.x + 40, start.y);
    frames(1);
    // The swipe must really have disabled the plate, or the checks after the cancel would prove
    // nothing.
    ASSERT_FALSE(view.getPlateButtons()[0]->getEnabled());
    stage().touchCancelled(0, start.x + 40, start.y);
    frames(1);
    EXPECT_TRUE(view.getPlateButtons()[0]->getEnabled());
    EXPECT_TRUE(view.getPictureButtons()[0]->getEnabled());
}

struct EntryCase {
    long long chips;
    bool enters;
};

class MainMenuEntry : public MainMenuTest, public ::testing::WithParamInterface<EntryCase> {};

// "Truck Stop" (unlocked, minimum bet 100): a balance below it shows "Not Enough Chips!" and opens nothing.
TEST_P(MainMenuEntry, TheBalanceMustCoverTheMinimumBet) {
    GWUserData::sharedUserData()->tableChips = 10'000;
    GWUserData::sharedUserData()->chips = GetParam().chips;
    MainMenuView& view = openMenu();
    // Taps the picture rather than the plate; both lead to a table.
    tap(*view.getPictureButtons()[1]);
    EXPECT_EQ(game().scenesBuilt, GetParam().enters ? 1 : 0);
    EXPECT_EQ(GWMessageBox::getCount(), GetParam().enters ? 0 : 1);
}

// One chip either side of the minimum bet: the limit itself is enough to enter.
INSTANTIATE_TEST_SUITE_P(, MainMenuEntry, ::testing::Values(EntryCase{99, false}, EntryCase{100, true}));

void MainMenuTest::pressBack() {
    stage().keyPressed(engine::KEY_BACK);
    stage().keyReleased(engine::KEY_BACK);
    frames(1);
}

// Something to open over the menu. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct Cover {
    const char* name;
    std::function<void(MainMenuView&)> open;
};

class MainMenuBackKey : public MainMenuTest, public ::testing::WithParamInterface<Cover> {};

// With something open over the menu the back key belongs to it; once the menu is alone again it quits.
TEST_P(MainMenuBackKey, QuitsOnlyWhenNoPopupOrMessageBoxIsOpen) {
    GetParam().open(openMenu());
    frames(1);
    pressBack();
    EXPECT_FALSE(stage().isEndRequested());

    // Drops the first scene together with what was open on it. The second half then starts from a
    // fresh menu, and the assertion on the counts confirms that nothing was left over.
    stage().reset();
    openMenu();
    ASSERT_EQ(GWMessageBox::getCount() + HeaderPopup::getCount(), 0) << "what was open left with its scene";
    pressBack();
    EXPECT_TRUE(stage().isEndRequested());
}

INSTANTIATE_TEST_SUITE_P(
    , MainMenuBackKey,
    ::testing::Values(Cover{"MessageBox", [](MainMenuView&) { GWMessageBox::show("Title", "Message", nullptr); }},
                      Cover{"OptionsPopup", [](MainMenuView& view) { view.getHeaderBar()->onOptionsPressed(); }}),
    [](const ::testing::TestParamInfo<Cover>& info) { return info.param.name; });

TEST_F(MainMenuTest, TheMenusHeaderBarQuitsAndItsFooterShowsEverything) {
    MainMenuView& view = openMenu();
    ASSERT_NE(view.getHeaderBar(), nullptr);
    ASSERT_NE(view.getFooterBar(), nullptr);
    EXPECT_EQ(view.getHeaderBar(), HeaderBar::getCurrentInstance());
    // The bar's action is set for the menu: a bar added on its own goes to the main menu instead.
    EXPECT_EQ(view.getHeaderBar()->getBackButtonAction(), BACK_BUTTON_QUIT);
    EXPECT_EQ(view.getFooterBar()->getMode(), FOOTER_BAR_MODE_FULL);
    view.getHeaderBar()->onExitPressed();
    EXPECT_TRUE(stage().isEndRequested());
}

TEST_F(MainMenuTest, FinishingTheFadeInEnablesPushThenRunsTheDailyTicketAndRedeemChecks) {
    // Starts false so that the true at the end must come from the menu.
    GWUserData::sharedUserData()->pushNotifications = false;
    GWHelperFunctions::setDailyTicketCheck([this] { calls.push_back("daily ticket check"); });
    RedeemCodes::setQueueCheck([this] { calls.push_back("redeem queue check"); });
    // The first scene runs without a fade, so an empty one goes first and the menu then fades in
    // over it. Clearing the calls drops whatever that scene reported.
    GWSceneManager::sharedSceneManager()->runScene(GWScene::create());
    calls.clear();

    GWSceneManager::sharedSceneManager()->runScene(MainMenuScene::create());
    frames(30);
    EXPECT_EQ(calls, std::vector<std::string>{"trackScreen(Main Menu)"}) << "during the fade";
    // 65 frames in all, a little over one second, by which time the fade has finished.
    frames(35);
    // Both hooks capture this fixture and are stored outside it, so they are removed before the
    // test ends.
    GWHelperFunctions::setDailyTicketCheck(nullptr);
    RedeemCodes::setQueueCheck(nullptr);
    // Comparing the whole list checks the order and also that nothing was called twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"trackScreen(Main Menu)", "enablePush()", "daily ticket check",
                                               "redeem queue check"}));
    EXPECT_TRUE(GWUserData::sharedUserData()->pushNotifications);
}

TEST_F(MainMenuTest, TheViewLeavesTheChipsListenersWhenItIsDestroyedWithoutTheClear) {
    const auto& listeners = GWUserData::sharedUserData()->chipsListeners;
    engine::RefPtr<MainMenuView> view(MainMenuView::create());
    // Converted to the listener type while the view is alive; afterwards the pointer is compared
    // but not followed.
    const GWUserDataChipsListener* registered = view.get();
    // Lets the autorelease pool release its hold, so that the RefPtr is the last owner and
    // clearing it destroys the view.
    frames(1);
    ASSERT_NE(std::find(listeners.begin(), listeners.end(), registered), listeners.end());
    view = nullptr;
    EXPECT_EQ(std::find(listeners.begin(), listeners.end(), registered), listeners.end());
    // Would call into the destroyed view if its entry were still in the list.
    GWUserData::sharedUserData()->setChips(42);
}

}  // namespace
