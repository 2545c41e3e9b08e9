// The free daily ticket on the game's own screens, with the calendar clock injected.
#include "shell/CalendarDate.h"
#include "shell/GWDailyTicket.h"
#include "shell/GWUserDataSave.h"
#include "support/ShellFixture.h"
#include "widgets/GWMessageBox.h"

#include <gtest/gtest.h>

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

}  // namespace
