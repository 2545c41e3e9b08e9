// The free daily ticket on the game's own screens, with the calendar clock injected; and the two game
// helpers, the timed input block and the rounding to the ante.
#include "shell/CalendarDate.h"
#include "shell/GWDailyTicket.h"
#include "shell/GWUserDataSave.h"
#include "support/ShellFixture.h"
#include "widgets/GWGameHelpers.h"
#include "widgets/GWMessageBox.h"
#include "widgets/OVBlockLayerColor.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace {

// Noon of a local calendar day; month 0 to 11.
std::time_t noonOf(int year, int month, int day) { return CalendarDate::atMidnight(year, month, day).time + 12 * 3600; }

class DailyTicketTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        setToday(2026, 11, 23);
    }
    void TearDown() override {
        CalendarDate::setClock(nullptr);
        ShellFixture::TearDown();
    }

    void setToday(int year, int month, int day) {
        const std::time_t now = noonOf(year, month, day);
        CalendarDate::setClock([now] { return now; });
    }
    // Runs the check and lets the box build its panel.
    void check() {
        GWDailyTicket::check();
        frames(2);
    }
    // Runs the scene and lets the change of screen finish.
    void showScene(GWScene* next) {
        GWSceneManager::sharedSceneManager()->runScene(next);
        frames(130);
        scene = next;
    }
    bool saved() const { return std::filesystem::exists(folder.path() + "savedata.dat"); }
    int tickets() const { return GWUserData::sharedUserData()->tickets; }
    void closeBox() {
        if (GWButton* later = buttonLabelled("Later")) tap(later);
        if (GWButton* okay = buttonLabelled("Okay")) tap(okay);
        frames(1);
    }
};

TEST_F(DailyTicketTest, OneTicketPerCalendarDay) {
    // Day the clock shows, day the record holds -> tickets given.
    struct Case {
        const char* name;
        int day;
        int expectedTickets;
    };
    ASSERT_NE(addHeaderBar(), nullptr);
    const Case cases[] = {
        {"first run (no day recorded yet)", 23, 1},
        {"same day again, later check", 23, 1},
        {"next day", 24, 2},
        {"same next day again", 24, 2},
        {"clock set back a day: another day, so one more", 23, 3},
        {"the set-back day again", 23, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setToday(2026, 11, c.day);
        std::filesystem::remove(folder.path() + "savedata.dat");
        calls.clear();
        const int before = tickets();
        check();
        EXPECT_EQ(tickets(), c.expectedTickets);
        const bool given = tickets() > before;
        EXPECT_EQ(GWMessageBox::getCount(), given ? 1 : 0);
        EXPECT_EQ(saved(), given) << "a check that gives nothing saves nothing";
        EXPECT_EQ(GWUserData::sharedUserData()->lastPlayed.day(),
                  given ? c.day : GWUserData::sharedUserData()->lastPlayed.day());
        if (given) {
            EXPECT_EQ(calls, (std::vector<std::string>{"removeTicketNotification()", "scheduleTicketNotification()",
                                                       "trackEvent(Daily Ticket)"}));
        }
        closeBox();
    }
}

TEST_F(DailyTicketTest, KeepsTheTimeOfDayAndSurvivesARestart) {
    ASSERT_NE(addHeaderBar(), nullptr);
    GWUserData::sharedUserData()->lastPlayed = CalendarDate::atMidnight(2026, 5, 1);
    GWUserData::sharedUserData()->lastPlayed.setDate(2026, 5, 1);
    check();
    const CalendarDate recorded = GWUserData::sharedUserData()->lastPlayed;
    EXPECT_EQ(recorded.dayText(), "2026-12-23");
    EXPECT_EQ(recorded.local.tm_hour, 0) << "only the date moves";
    closeBox();

    *GWUserData::sharedUserData() = GWUserData();
    loadUserData();
    check();
    EXPECT_EQ(tickets(), 1) << "the saved day stops a second ticket after a restart";
}

TEST_F(DailyTicketTest, WaitsForAHeaderBar) {
    check();
    EXPECT_EQ(tickets(), 0);
    EXPECT_EQ(GWMessageBox::getCount(), 0);
    EXPECT_FALSE(saved());

    ASSERT_NE(addHeaderBar(), nullptr);
    check();
    EXPECT_EQ(tickets(), 1);
}

TEST_F(DailyTicketTest, PlayStartsAMiniGameAndLaterOnlyCloses) {
    RegisteredMiniGames games;
    ASSERT_NE(addHeaderBar(), nullptr);
    check();
    ASSERT_NE(buttonLabelled("Later"), nullptr);
    ASSERT_NE(buttonLabelled("Play"), nullptr);
    EXPECT_EQ(buttonLabelled("Okay"), nullptr);
    tap(buttonLabelled("Play"));
    EXPECT_EQ(games.wheel.scenesBuilt + games.scratch.scenesBuilt, 1) << "the free ticket pays for it";

    setToday(2026, 11, 24);
    showScene(GWScene::create());
    ASSERT_NE(addHeaderBar(), nullptr);
    check();
    tap(buttonLabelled("Later"));
    frames(1);
    EXPECT_EQ(GWMessageBox::getCount(), 0);
    EXPECT_EQ(games.wheel.scenesBuilt + games.scratch.scenesBuilt, 1);
    EXPECT_EQ(tickets(), 2) << "the ticket is credited before the box shows";
}

class MiniGameScene : public GWScene {
public:
    explicit MiniGameScene(const char* name) : name(name) {}
    const char* getSceneName() const override { return name; }

private:
    const char* name;
};

TEST_F(DailyTicketTest, OnAMiniGameScreenTheBoxOnlySaysOkay) {
    for (const char* name : {GWDailyTicket::WHEEL_SCENE_NAME, GWDailyTicket::SCRATCH_SCENE_NAME}) {
        SCOPED_TRACE(name);
        auto* miniGame = new MiniGameScene(name);
        ASSERT_TRUE(miniGame->init());
        miniGame->autorelease();
        showScene(miniGame);
        ASSERT_NE(addHeaderBar(), nullptr);
        GWUserData::sharedUserData()->lastPlayed = CalendarDate::atMidnight(2000, 0, 1);
        check();
        EXPECT_NE(buttonLabelled("Okay"), nullptr);
        EXPECT_EQ(buttonLabelled("Later"), nullptr);
        EXPECT_EQ(buttonLabelled("Play"), nullptr);
        closeBox();
    }
}

TEST_F(DailyTicketTest, BlockInputSwallowsTouchesAboveEverythingForItsTime) {
    scene->addChild(engine::Node::create(), 3);
    scene->addChild(engine::Node::create(), 20);
    GWHelperFunctions::blockInput(0.5f);
    const auto layers = childrenOf<OVBlockLayerColor>(scene);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0]->getLocalZOrder(), 30);
    EXPECT_EQ(layers[0]->getOpacity(), 0);
    EXPECT_EQ(layers[0]->getContentSize(), stage().getWinSize());
    frames(20);  // 0.33 s
    EXPECT_EQ(childrenOf<OVBlockLayerColor>(scene).size(), 1u);
    frames(15);
    EXPECT_TRUE(childrenOf<OVBlockLayerColor>(scene).empty());

    scene->addChild(engine::Node::create(), INT_MAX - 5);
    GWHelperFunctions::blockInput(0.1f);
    ASSERT_EQ(childrenOf<OVBlockLayerColor>(scene).size(), 1u);
    EXPECT_EQ(childrenOf<OVBlockLayerColor>(scene)[0]->getLocalZOrder(), INT_MAX);
}

TEST_F(DailyTicketTest, RoundDownToAnteTakesOffTheRemainder) {
    struct Case {
        long long ante;
        long long value;
        long long expected;
    };
    const Case cases[] = {
        {100, 250, 200},
        {100, 200, 200},
        {100, 99, 0},
        {25, -30, -25},
        {0, 1234, 1234},  // no ante: the value
        {-1, LLONG_MIN, LLONG_MIN},
    };
    GWModuleGame* game = GWModuleFramework::sharedFramework()->getGameModule();
    ASSERT_NE(game, nullptr);
    for (const Case& c : cases) {
        game->startGame(c.ante, 0, 0);  // this game module builds no table
        EXPECT_EQ(GWHelperFunctions::roundDownToAnte(c.value), c.expected) << c.ante << " " << c.value;
    }
    game->startGame(0, 0, 0);
}

}  // namespace
