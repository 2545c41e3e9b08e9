/*
 * Exercises the popup frame shared by the header popups, and the options popup built on it. Tests
 * open a popup through the bar, tap its rows or tabs, and read the regions, the open count and the
 * recorded platform calls. The option rows change state held in the user data, the audio manager
 * and the cards module, so those are set to known values before a test relies on them. Saving is
 * proved by resetting that state and loading it again.
 */
#include "shell/HeaderPopup.h"

#include "audio/AudioManager.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/ScrollView.h"
#include "shell/GWUserDataSave.h"
#include "shell/HeaderBar.h"
#include "shell/HeaderPopupOptions.h"
#include "shell/HeaderPopupPlaceholders.h"
#include "support/ShellFixture.h"
#include "widgets/GWButton.h"
#include "widgets/OVLabel.h"

#include <functional>

namespace {

class HeaderPopupTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        bar = addHeaderBar();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override {
        // The factory is set on the game object and not on the fixture, so it is cleared here to
        // keep it from reaching the next test.
        game()->setRulesPopupCreateFn(nullptr);
        ShellFixture::TearDown();
    }

    // Opens the popup through the bar's own handler. An earlier one may still be in the scene, so
    // the last in the list is returned, which is the new one; null means none was opened.
    HeaderPopupOptions* openOptions() {
        bar->onOptionsPressed();
        frames(1);
        const auto popups = childrenOf<HeaderPopupOptions>(scene);
        return popups.empty() ? nullptr : popups.back();
    }

    // Rows are found by tag: 101 is the button in a row and 102 the label on that button. The
    // casts are unchecked, so this must be given option rows built that way.
    static GWButton* rowButton(engine::ColorLayer* row) { return static_cast<GWButton*>(row->getChildByTag(101)); }
    static std::string rowText(engine::ColorLayer* row) {
        return static_cast<OVLabel*>(rowButton(row)->getChildByTag(102))->getString();
    }

    HeaderBar* bar = nullptr;
};

TEST_F(HeaderPopupTest, TabsSwitchTheirRegions) {
    HeaderPopup* popup = HeaderPopup::create();
    ASSERT_NE(popup, nullptr);
    // A plain popup starts with one scroll region. The first tab takes its place, which is why
    // three tabs later give three regions and not four.
    ASSERT_EQ(popup->scrollRegions.size(), 1u);
    // Comes before the tabs are added, as it sets aside the height of the tab bar.
    popup->useTabbedUI();
    EXPECT_GT(popup->tabHeight, 0);
    for (const char* name : {"One", "Two", "Three"}) {
        popup->addTab(name, "storeSymbolFree.png");
    }
    ASSERT_TRUE(bar->openPopup(popup));
    frames(1);
    // The first tab replaced the region the frame made.
    ASSERT_EQ(popup->scrollRegions.size(), 3u);
    ASSERT_EQ(popup->regionContents.size(), 3u);
    // Reads the regions again at each call, so the same lambda serves after every tab change.
    const auto visible = [&] {
        std::vector<bool> shown;
        for (engine::ScrollView* region : popup->scrollRegions)
            shown.push_back(region->isVisible());
        return shown;
    };
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    popup->setTab(2);
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, true}));
    // With three tabs the valid indexes are 0 to 2. Both 3 and -1 are ignored and the selection
    // stays at 2.
    popup->setTab(3);
    popup->setTab(-1);
    EXPECT_EQ(popup->selectedTab, 2);

    // A touch on a tab selects it; the selected tab is white, the others grey.
    engine::Node* second = popup->tabBar->getChildByTag(1);
    ASSERT_NE(second, nullptr);
    const engine::Size tab = second->getContentSize();
    // Three tabs share the window width equally.
    EXPECT_FLOAT_EQ(tab.width, stage().getWinSize().width / 3);
    // The tap point is given in the tab's own coordinates, here its centre.
    tap(second, engine::Vec2(tab.width / 2, tab.height / 2));
    EXPECT_EQ(popup->selectedTab, 1);
    EXPECT_EQ(visible(), (std::vector<bool>{false, true, false}));
    // Tabs are tagged with their index, and the child tagged 101 inside a tab carries the colour.
    const auto colourOf = [&](int index) {
        return popup->tabBar->getChildByTag(index)->getChildByTag(101)->getColor();
    };
    EXPECT_EQ(colourOf(1), engine::Color3B(255, 255, 255));
    EXPECT_EQ(colourOf(0), engine::Color3B(162, 162, 162));
    EXPECT_EQ(colourOf(2), engine::Color3B(162, 162, 162));
}

TEST_F(HeaderPopupTest, OpenCountFollowsThePopupsOnScreen) {
    EXPECT_EQ(HeaderPopup::getCount(), 0);
    {
        // Built but never shown: not open.
        const engine::RefPtr<HeaderPopup> unshown(HeaderPopupOptions::create());
    }
    // Runs a frame so that the autorelease pool releases the unshown popup; its destruction must
    // not push the count below zero.
    frames(1);
    EXPECT_EQ(HeaderPopup::getCount(), 0);

    HeaderPopupOptions* options = openOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(HeaderPopup::getCount(), 1);
    calls.clear();
    // The first button in the top frame is the close button.
    tap(childrenOf<GWButton>(options->topFrame).at(0));
    EXPECT_EQ(HeaderPopup::getCount(), 0);
    EXPECT_TRUE(childrenOf<HeaderPopupOptions>(scene).empty());
    EXPECT_TRUE(called("trackScreen()")) << "the scene's own (empty) name is the screen again";

    // A scene torn down with popups open leaves none counted.
    ASSERT_NE(openOptions(), nullptr);
    // Opens a second popup over the first, so the teardown has to take back two counts and not
    // just one.
    bar->onInfoPressed();
    EXPECT_EQ(HeaderPopup::getCount(), 2);
    GWSceneManager::sharedSceneManager()->runScene(GWScene::create());
    // A second and a half, enough for the scene change to finish and the old scene to go.
    frames(90);
    EXPECT_EQ(HeaderPopup::getCount(), 0);
}

TEST_F(HeaderPopupTest, TitlesAreReportedAsEventAndScreen) {
    // Both reports are made while the popup is being created, before it is in a scene. The event
    // comes first, then the screen.
    const struct {
        std::function<HeaderPopup*()> create;
        std::vector<std::string> reported;
    } cases[] = {
        {[] {
             HeaderPopup* popup = HeaderPopup::create();
             // An empty title is reported as DEFAULT in the event but stays empty as the screen
             // name.
             popup->setTitle("");
             return popup;
         },
         {"trackEvent(Popup Opened: DEFAULT)", "trackScreen()"}},
        {[] { return HeaderPopupOptions::create(); }, {"trackEvent(Popup Opened: Options)", "trackScreen(Options)"}},
        {[] { return HeaderPopupLeaders::create(); },
         {"trackEvent(Popup Opened: Leaderboards)", "trackScreen(Leaderboards)"}},
        {[] { return HeaderPopupMedals::create(); }, {"trackEvent(Popup Opened: Medals)", "trackScreen(Medals)"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        HeaderPopup* popup = c.create();
        ASSERT_NE(popup, nullptr);
        // The exact list is compared, so a title reported twice would fail.
        EXPECT_EQ(calls, c.reported);
        EXPECT_EQ(popup->titleLabel->getString(), popup->getPopupName());
    }
}

TEST_F(HeaderPopupTest, EachOptionSwitchChangesTheSavedSettingAndSurvivesALoad) {
    AudioManager* audio = AudioManager::getInstance();
    ASSERT_NE(audio, nullptr);
    audio->setSoundEnabled(true);
    cards()->setDealSpeed(CARD_DEAL_SPEED_NORMAL);
    const struct {
        const char* name;
        std::function<engine::ColorLayer*(HeaderPopupOptions*)> row;
        // Switches change with one press. Deal speed needs two, going from NORMAL past FAST to
        // FASTER.
        int presses;
        std::string shown;
        engine::Color3B rowColour;
        std::function<bool()> stateAfterLoad;
        // Null for settings that are not expected to call the platform.
        const char* platformCall;
    } cases[] = {
        {"ticket notifications", [](HeaderPopupOptions* p) { return p->ticketNotificationsRow; }, 1, "OFF",
         engine::Color3B(140, 23, 8), [] { return !GWUserData::sharedUserData()->localNotifications; },
         "removeTicketNotification()"},
        {"sound", [](HeaderPopupOptions* p) { return p->soundRow; }, 1, "OFF", engine::Color3B(140, 23, 8),
         [audio] { return !audio->isSoundEnabled(); }, nullptr},
        {"deal speed", [](HeaderPopupOptions* p) { return p->dealSpeedRow; }, 2, "FASTER", engine::Color3B(48, 87, 14),
         [] { return cards()->getDealSpeed() == CARD_DEAL_SPEED_FASTER; }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeaderPopupOptions* options = openOptions();
        ASSERT_NE(options, nullptr);
        // Opening the popup reports an event and a screen; clearing them leaves the calls made by
        // the presses.
        calls.clear();
        for (int i = 0; i < c.presses; ++i)
            tap(rowButton(c.row(options)));
        EXPECT_EQ(rowText(c.row(options)), c.shown);
        EXPECT_EQ(c.row(options)->getColor(), c.rowColour);
        if (c.platformCall != nullptr) {
            EXPECT_TRUE(called(c.platformCall));
        }
        // Closes the popup before the reset. The test therefore shows that the setting is saved by
        // the time the popup is gone, without saying whether the press or the closing does it.
        tap(childrenOf<GWButton>(options->topFrame).at(0));

        // Back to the defaults, then the save file brings the change back.
        *GWUserData::sharedUserData() = GWUserData();
        // Sound and deal speed live outside the user data, so they are put back by hand; otherwise
        // the old values would pass the check without any load.
        audio->setSoundEnabled(true);
        cards()->setDealSpeed(CARD_DEAL_SPEED_NORMAL);
        loadUserData();
        EXPECT_TRUE(c.stateAfterLoad());
    }
}

TEST_F(HeaderPopupTest, DealSpeedCyclesThroughItsThreeStatesWithTheCardsModule) {
    cards()->setDealSpeed(CARD_DEAL_SPEED_NORMAL);
    HeaderPopupOptions* options = openOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(rowText(options->dealSpeedRow), "NORMAL");
    // Starts from NORMAL, so the third tap wraps round to 0. Label and module are compared after
    // each tap, as the two must stay in step.
    const std::pair<const char*, int> steps[] = {{"FAST", 1}, {"FASTER", 2}, {"NORMAL", 0}};
    for (const auto& [shown, speed] : steps) {
        tap(rowButton(options->dealSpeedRow));
        EXPECT_EQ(rowText(options->dealSpeedRow), shown);
        EXPECT_EQ(cards()->getDealSpeed(), speed);
    }
    // A popup opened at another speed starts there.
    cards()->setDealSpeed(CARD_DEAL_SPEED_FASTER);
    // The first popup is still open at this point and openOptions() returns the newer one.
    EXPECT_EQ(rowText(openOptions()->dealSpeedRow), "FASTER");
}

// A plain factory function, since its address is handed over as the create function. The name lets
// the test find the node in the scene.
engine::Node* rulesStandIn() {
    engine::Node* rules = engine::Node::create();
    rules->setName("rules");
    return rules;
}

TEST_F(HeaderPopupTest, RulesEntryOpensTheGameRulesPopupOrNothingWithoutAFactory) {
    HeaderPopupOptions* options = openOptions();
    ASSERT_NE(options, nullptr);
    engine::ColorLayer* rulesRow = nullptr;
    for (engine::Node* row : options->regionContents[0]->getChildren()) {
        // The rules row is known by its button text, so the test does not depend on its place in
        // the list.
        if (rowText(static_cast<engine::ColorLayer*>(row)) == "VIEW") rulesRow = static_cast<engine::ColorLayer*>(row);
    }
    ASSERT_NE(rulesRow, nullptr);
    tap(rowButton(rulesRow));
    EXPECT_EQ(childrenOf<HeaderPopupOptions>(scene).size(), 1u) << "without a factory the popup stays";

    game()->setRulesPopupCreateFn(&rulesStandIn);
    // Read before the tap, because the tap removes the options popup and the pointer must not be
    // used afterwards.
    const int z = options->getLocalZOrder();
    tap(rowButton(rulesRow));
    EXPECT_TRUE(childrenOf<HeaderPopupOptions>(scene).empty());
    engine::Node* rules = scene->getChildByName("rules");
    ASSERT_NE(rules, nullptr);
    // The rules node takes over the place of the popup it replaced: the same order in the scene,
    // and centred in the window.
    EXPECT_EQ(rules->getLocalZOrder(), z);
    EXPECT_EQ(rules->getPosition(), engine::Vec2(stage().getWinSize().width / 2, stage().getWinSize().height / 2));
}

TEST_F(HeaderPopupTest, ReportRowAsksThePlatformToReportABug) {
    HeaderPopupOptions* options = openOptions();
    ASSERT_NE(options, nullptr);
    calls.clear();
    auto* reportRow = static_cast<engine::ColorLayer*>(options->regionContents[0]->getChildren().at(0));
    EXPECT_EQ(rowText(reportRow), "REPORT");
    tap(rowButton(reportRow));
    // The whole list is compared, so the press asks for the report once and makes no other
    // platform call.
    EXPECT_EQ(calls, std::vector<std::string>{"reportBug()"});
}

}  // namespace
