/*
 * Drives the desktop bridge against a fake browser command and checks what is launched, printed
 * and reported back. A launch completes outside the calling code, so the tests step frames with
 * stepUntil until the fake's record or a callback's result shows up. The record holds two entries
 * for a launch, the number of arguments and then the argument, which is why the waits count in
 * twos. The verbose switch used for the printed lines is process-wide.
 */
#include "platform/DesktopPlatformBridge.h"
#include "support/FakeXdgOpen.h"
#include "support/StepUntil.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The desktop bridge with a stand-in browser.
class DesktopBridge : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(browser.ready()); }

    std::vector<std::string> opened() const { return browser.opened(); }

    // Declared before the other members: dir is initialised from it, and it is destroyed after the
    // bridge.
    FakeXdgOpen browser;
    // The first address opens for a bug report; the second is a prefix to which the tweet text is
    // appended.
    DesktopPlatformBridge bridge{{"https://bugs.example/report?game=baccarat", "https://share.example/?text="}};
    const std::string dir = browser.path();
};

TEST_F(DesktopBridge, OpensWebAddressesAsOneArgumentWithoutAShell) {
    // A shell would run the touch in this address and leave a file named pwned. The address must
    // arrive whole as a single argument instead.
    const std::string tricky = "https://example.com/p?q=1&r=$(touch${IFS}pwned);s=`id`|x";
    bridge.goToURL(tricky, "fb://page/1");
    ASSERT_TRUE(stepUntil([this] { return opened().size() >= 2; }));
    EXPECT_EQ(opened(), (std::vector<std::string>{"1", tricky}));
    // Looks in the fake's folder and in the working directory, as a relative file name could land
    // in either.
    EXPECT_FALSE(std::filesystem::exists(dir + "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(DesktopBridge, RefusesAnythingButHttpAndHttps) {
    // Besides other schemes, the list holds an option-like -h, an empty address, blanks and line
    // feeds inside an address, and a scheme with no host.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "-h", "", "ftp://x.example/",
                                "https://x.example/a b", "https://x.example/\nline", "http://"}) {
        testing::internal::CaptureStderr();
        bridge.goToURL(address, "");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("refused"), std::string::npos) << address;
    }
    // The scheme is matched without regard to case and the address is passed on unchanged.
    // Comparing the whole record also shows that none of the refused addresses was launched.
    bridge.goToURL("HTTP://Example.com/ok", "");
    ASSERT_TRUE(stepUntil([this] { return !opened().empty(); }));
    EXPECT_EQ(opened(), (std::vector<std::string>{"1", "HTTP://Example.com/ok"}));
}

TEST_F(DesktopBridge, AnalyticsAndNotificationCallsWriteOneLineEachWhenVerbose) {
    const struct {
        std::function<void()> call;
        const char* line;
    } cases[] = {
        {[this] { bridge.trackScreen("Main Menu"); }, "PLATFORM: trackScreen Main Menu\n"},
        {[this] { bridge.trackEvent("Popup Opened: DEFAULT"); }, "PLATFORM: trackEvent Popup Opened: DEFAULT\n"},
        {[this] { bridge.removeTicketNotification(); }, "PLATFORM: removeTicketNotification\n"},
        {[this] { bridge.scheduleTicketNotification(); }, "PLATFORM: scheduleTicketNotification\n"},
        {[this] { bridge.enablePush(); }, "PLATFORM: enablePush\n"},
        {[this] { bridge.disablePush(); }, "PLATFORM: disablePush\n"},
        {[this] { bridge.enableScreenSleep(); }, "PLATFORM: enableScreenSleep\n"},
        {[this] { bridge.disableScreenSleep(); }, "PLATFORM: disableScreenSleep\n"},
    };
    // The quiet pass comes first and expects no output at all from the same calls.
    for (bool verbose : {false, true}) {
        engine::setVerbose(verbose);
        for (const auto& c : cases) {
            testing::internal::CaptureStdout();
            c.call();
            EXPECT_EQ(testing::internal::GetCapturedStdout(), verbose ? c.line : "");
        }
    }
    // Later tests share the switch, so it goes back to quiet.
    engine::setVerbose(false);
}

TEST_F(DesktopBridge, BugReportOpensItsAddress) {
    bridge.reportBug();
    ASSERT_TRUE(stepUntil([this] { return opened().size() >= 2; }));
    EXPECT_EQ(opened(), (std::vector<std::string>{"1", "https://bugs.example/report?game=baccarat"}));
}

TEST_F(DesktopBridge, TweetOpensTheShareAddressAndReportsOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    const struct {
        const char* status;
        // The browser's exit status 0 is reported as 0, a failing status such as 3 as 1.
        int expected;
    } cases[] = {{"0", 0}, {"3", 1}};
    for (const auto& c : cases) {
        browser.setStatus(c.status);
        // Neither outcome is -1, so it marks a callback that has not run yet.
        int result = -1;
        std::thread::id caller;
        bridge.tweet("Play now #DunmoorCasino #Baccarat ", dir + "Screenshot.png", [&](int r) {
            result = r;
            caller = std::this_thread::get_id();
        });
        ASSERT_TRUE(stepUntil([&result] { return result != -1; })) << c.status;
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(caller, mainThread);
    }
    // Entry 0 is the argument count, entry 1 the first launch's address. Blanks become %20 and #
    // becomes %23, the trailing blank is kept, and the picture's path does not appear.
    EXPECT_EQ(opened()[1], "https://share.example/?text=Play%20now%20%23DunmoorCasino%20%23Baccarat%20");
}

TEST_F(DesktopBridge, ASecondTweetReplacesThePendingCallback) {
    int first = 0;
    int second = 0;
    bridge.tweet("one", "", [&first](int) { ++first; });
    bridge.tweet("two", "", [&second](int) { ++second; });
    // Four entries mean both tweets were launched; only the callback of the first is dropped.
    ASSERT_TRUE(stepUntil([this] { return opened().size() >= 4; }));
    ASSERT_TRUE(stepUntil([&second] { return second == 1; }));
    // Twenty more frames give a late first callback, or a repeated second one, the chance to show
    // itself.
    for (int frame = 0; frame < 20; ++frame)
        stepFrame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A share address that cannot be opened still ends in a callback with 1, so a caller waiting for
// the outcome gets one.
TEST_F(DesktopBridge, TweetThatCannotOpenReportsNotPosted) {
    DesktopPlatformBridge broken{{"", "not-a-web-address?text="}};
    int result = -1;
    broken.tweet("text", "", [&result](int r) { result = r; });
    EXPECT_EQ(result, -1) << "reported on a later frame, not inside tweet()";
    ASSERT_TRUE(stepUntil([&result] { return result != -1; }));
    EXPECT_EQ(result, 1);
}

}  // namespace
