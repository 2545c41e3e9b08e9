/*
 * Checks the path from the game's wrapper functions to whichever PlatformBridge is installed. A
 * recording bridge writes each call as text into the fixture's list, and the tests compare that
 * list with what the wrapper should have sent. The installed bridge and the player's data are
 * process-wide, so the fixture replaces both after a test.
 */
#include "platform/PlatformBridge.h"
#include "platform/Twitter.h"
#include "shell/GWPlatformCalls.h"
#include "shell/GWUserData.h"
#include "support/RecordingBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class PlatformCalls : public ::testing::Test {
protected:
    void SetUp() override { PlatformBridge::install(std::make_unique<RecordingBridge>(calls)); }
    // Uninstalls the bridge while the list it was given still exists, then returns the player's
    // data to its defaults.
    void TearDown() override {
        PlatformBridge::install(nullptr);
        *GWUserData::sharedUserData() = GWUserData();
    }
    std::vector<std::string> calls;
};

TEST_F(PlatformCalls, EachWrapperMakesItsOneCall) {
    // Null addresses reach the bridge as empty strings, so goToURL(nullptr, nullptr) is recorded
    // as goToURL(,).
    const struct {
        std::function<void()> call;
        const char* expected;
    } cases[] = {
        {[] { GWHelperFunctions::goToURL("https://a.example/page", "app://page"); },
         "goToURL(https://a.example/page,app://page)"},
        {[] { GWHelperFunctions::goToURL("https://g.example/", ""); }, "goToURL(https://g.example/,)"},
        {[] { GWHelperFunctions::goToURL(nullptr, nullptr); }, "goToURL(,)"},
        {[] { GWHelperFunctions::trackScreen("Main Menu"); }, "trackScreen(Main Menu)"},
        {[] { GWHelperFunctions::trackEvent("Hand: Win"); }, "trackEvent(Hand: Win)"},
        {[] { GWHelperFunctions::removeTicketNotification(); }, "removeTicketNotification()"},
        {[] { GWHelperFunctions::enableScreenSleep(); }, "enableScreenSleep()"},
        {[] { GWHelperFunctions::disableScreenSleep(); }, "disableScreenSleep()"},
        {[] { GWHelperFunctions::reportBug(); }, "reportBug()"},
    };
    for (const auto& c : cases) {
        calls.clear();
        c.call();
        EXPECT_EQ(calls, std::vector<std::string>{c.expected});
    }
}

// Removing first clears a reminder set earlier. It happens with notifications off too, so turning
// them off and scheduling again leaves no old one behind.
TEST_F(PlatformCalls, SchedulingAlwaysRemovesFirstAndSchedulesOnlyWhenNotificationsAreOn) {
    GWUserData::sharedUserData()->localNotifications = false;
    GWHelperFunctions::scheduleTicketNotification();
    EXPECT_EQ(calls, std::vector<std::string>{"removeTicketNotification()"});
    calls.clear();
    GWUserData::sharedUserData()->localNotifications = true;
    GWHelperFunctions::scheduleTicketNotification();
    EXPECT_EQ(calls, (std::vector<std::string>{"removeTicketNotification()", "scheduleTicketNotification()"}));
}

// Disabling and then enabling shows the flag taking both values whatever it started as, with one
// bridge call for each switch.
TEST_F(PlatformCalls, PushSwitchesSetThePlayerFlagFirst) {
    GWUserData* user = GWUserData::sharedUserData();
    GWHelperFunctions::disablePush();
    EXPECT_FALSE(user->pushNotifications);
    GWHelperFunctions::enablePush();
    EXPECT_TRUE(user->pushNotifications);
    EXPECT_EQ(calls, (std::vector<std::string>{"disablePush()", "enablePush()"}));
}

TEST_F(PlatformCalls, TwitterClientGoesThroughTheInstalledBridge) {
    int result = -1;
    wendle::twitter::Twitter::tweet("Hello #Baccarat ", "/tmp/Screenshot.png", [&result](int r) { result = r; });
    EXPECT_EQ(calls, std::vector<std::string>{"tweet(Hello #Baccarat ,/tmp/Screenshot.png)"});
    // The 7 is the recording bridge's answer. No frame is stepped before this check, so the
    // callback ran inside tweet().
    EXPECT_EQ(result, 7);
}

}  // namespace
