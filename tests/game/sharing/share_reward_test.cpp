// The share reward: paid once per calendar day for a posted tweet, never for one that was not posted.
#include "engine/scene/Sprite.h"
#include "shell/CalendarDate.h"
#include "shell/GWUserDataSave.h"
#include "shell/HeaderBar.h"
#include "shell/ShareHelper.h"
#include "support/ShellFixture.h"
#include "widgets/OVLabel.h"

#include <ctime>

namespace {

// Holds each tweet's callback so the test decides what the platform answers.
class HeldTweetBridge final : public PlatformBridge {
public:
    // Inside the initializer list `calls` names the parameter, not the member, so recorder can be
    // built from it although the member is declared later. Both recorder and tweet() write to the
    // one list, which keeps their entries in the order they happened.
    explicit HeldTweetBridge(std::vector<std::string>& calls) : recorder(calls), calls(calls) {}
    void goToURL(const std::string& url, const std::string& appUrl) override { recorder.goToURL(url, appUrl); }
    void trackScreen(const std::string& name) override { recorder.trackScreen(name); }
    void trackEvent(const std::string& name) override { recorder.trackEvent(name); }
    void removeTicketNotification() override {}
    void scheduleTicketNotification() override {}
    void enablePush() override {}
    void disablePush() override {}
    void enableScreenSleep() override {}
    void disableScreenSleep() override {}
    void reportBug() override {}
    void tweet(const std::string& message, const std::string& imagePath, TweetCallback callback) override {
        calls.push_back("tweet(" + message + "," + imagePath + ")");
        // The callback is kept and not run, so the share stays unanswered until the test calls it.
        // A second tweet before that would replace the first callback.
        pending = std::move(callback);
    }

    RecordingBridge recorder;
    std::vector<std::string>& calls;
    TweetCallback pending;
};

// std::tm counts years from 1900 and months from 0, so 2026 and 12 are stored as 126 and 11. The
// -1 for daylight saving leaves mktime to work out whether it applies.
std::time_t localTime(int year, int month, int day, int hour, int minute) {
    std::tm broken{};
    broken.tm_year = year - 1900;
    broken.tm_mon = month - 1;
    broken.tm_mday = day;
    broken.tm_hour = hour;
    broken.tm_min = minute;
    broken.tm_isdst = -1;
    return std::mktime(&broken);
}

class ShareReward : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        auto held = std::make_unique<HeldTweetBridge>(calls);
        // The raw pointer has to be taken before the move below, which hands the bridge over and
        // leaves `held` null.
        bridge = held.get();
        PlatformBridge::install(std::move(held));
        // The lambda reads `now` when it is called, so a test moves the clock just by assigning
        // the member.
        CalendarDate::setClock([this] { return now; });
    }
    void TearDown() override {
        // The clock lambda holds `this`, so it is taken out before the fixture goes away.
        CalendarDate::setClock(nullptr);
        ShellFixture::TearDown();
    }

    // Hands a captured picture on and answers the tweet with `result`.
    void shareAnswered(int result) {
        ShareHelper::screenCaptured(true, "/data/Screenshot.png");
        // A failed ASSERT returns from this helper but not from the test that called it.
        ASSERT_TRUE(bridge->pending);
        // The callback is moved out before it runs, so a tweet started from inside it could store
        // a new one without disturbing the one running.
        auto callback = std::move(bridge->pending);
        callback(result);
    }

    HeldTweetBridge* bridge = nullptr;
    std::time_t now = localTime(2026, 12, 23, 23, 50);
};

TEST_F(ShareReward, FirstPostedShareOfEachCalendarDayPaysOnce) {
    // The steps share one saved state, so their order matters. A result of 0 counts as posted; 1,
    // -1 and 7 pay nothing. On the 25th two such answers come first and the share at 9:10 still
    // earns 400, so an unposted tweet does not use up the day.
    const struct {
        std::time_t when;
        int result;
        long long paid;
        const char* event;  // null: no event reported
    } steps[] = {
        {localTime(2026, 12, 23, 23, 50), 0, 400, "trackEvent(Misc: Shared for chips)"},
        {localTime(2026, 12, 23, 23, 55), 0, 0, "trackEvent(Misc: Shared for free)"},
        {localTime(2026, 12, 23, 23, 58), 1, 0, nullptr},
        // Ten minutes later it is another calendar day.
        {localTime(2026, 12, 24, 0, 0), 0, 400, "trackEvent(Misc: Shared for chips)"},
        {localTime(2026, 12, 24, 18, 0), 0, 0, "trackEvent(Misc: Shared for free)"},
        {localTime(2026, 12, 25, 9, 0), -1, 0, nullptr},
        {localTime(2026, 12, 25, 9, 5), 7, 0, nullptr},
        {localTime(2026, 12, 25, 9, 10), 0, 400, "trackEvent(Misc: Shared for chips)"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::ctime(&step.when));
        now = step.when;
        calls.clear();
        // Chips carry over from step to step, so the payment is measured as a difference.
        const long long before = GWUserData::sharedUserData()->chips;
        shareAnswered(step.result);
        EXPECT_EQ(GWUserData::sharedUserData()->chips - before, step.paid);
        // The first recorded entry is copied into the expected list, so what is checked here is
        // what follows the tweet: one event or nothing.
        const std::vector<std::string> expected = step.event != nullptr
                                                      ? std::vector<std::string>{calls.front(), step.event}
                                                      : std::vector<std::string>{calls.front()};
        EXPECT_EQ(calls, expected);
    }
    EXPECT_EQ(GWUserData::sharedUserData()->lastShared.dayText(), "2026-12-25");
}

TEST_F(ShareReward, RewardIsSavedAndShownOnTheCurrentHeaderBar) {
    HeaderBar* bar = addHeaderBar();
    ASSERT_NE(bar, nullptr);
    shareAnswered(0);
    frames(30);
    EXPECT_TRUE(bar->winHolder->isVisible());
    EXPECT_EQ(bar->winLabel->getString(), "+ 400");
    // The save file holds the chips and the day of the share.
    *GWUserData::sharedUserData() = GWUserData();
    loadUserData();
    // The 500 starting chips plus the 400 reward. The data in memory was reset just before the
    // load, so both values come from the file.
    EXPECT_EQ(GWUserData::sharedUserData()->chips, 900);
    EXPECT_EQ(GWUserData::sharedUserData()->lastShared.dayText(), "2026-12-23");
}

TEST_F(ShareReward, CaptureHandsTheFileAndTheShareTextToTheTweetAndAFailedCaptureStops) {
    ShareHelper::screenCaptured(false, "/data/Screenshot.png");
    EXPECT_TRUE(calls.empty());
    ShareHelper::screenCaptured(true, "/data/Screenshot.png");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "tweet(" + ShareHelper::shareText() + ",/data/Screenshot.png)");
    EXPECT_EQ(ShareHelper::shareText().substr(0, 8), "https://");
    const std::string tags = " #DunmoorCasino #Baccarat ";
    EXPECT_EQ(ShareHelper::shareText().substr(ShareHelper::shareText().size() - tags.size()), tags);
}

}  // namespace
