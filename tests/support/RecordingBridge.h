// A platform bridge for tests that records every call as "name(arg,arg)"; a tweet answers 7 at once.
#pragma once

#include "platform/PlatformBridge.h"

#include <string>
#include <vector>

// Records every call as "name(arg,arg)".
class RecordingBridge final : public PlatformBridge {
public:
    // Keeps a reference to the caller's vector, not a copy, so the test can read the calls after
    // handing the bridge over. The vector must outlive the bridge.
    explicit RecordingBridge(std::vector<std::string>& calls) : calls(calls) {}

    void goToURL(const std::string& url, const std::string& appUrl) override {
        // Arguments are joined as they come, without quoting: "a" and an empty appUrl give
        // "goToURL(a,)". Tests compare the exact text.
        calls.push_back("goToURL(" + url + "," + appUrl + ")");
    }
    void trackScreen(const std::string& name) override { calls.push_back("trackScreen(" + name + ")"); }
    void trackEvent(const std::string& name) override { calls.push_back("trackEvent(" + name + ")"); }
    void removeTicketNotification() override { calls.push_back("removeTicketNotification()"); }
    void scheduleTicketNotification() override { calls.push_back("scheduleTicketNotification()"); }
    void enablePush() override { calls.push_back("enablePush()"); }
    void disablePush() override { calls.push_back("disablePush()"); }
    void enableScreenSleep() override { calls.push_back("enableScreenSleep()"); }
    void disableScreenSleep() override { calls.push_back("disableScreenSleep()"); }
    void reportBug() override { calls.push_back("reportBug()"); }
    void tweet(const std::string& message, const std::string& imagePath, TweetCallback callback) override {
        calls.push_back("tweet(" + message + "," + imagePath + ")");
        // Runs before tweet() returns and after the call is recorded, so whatever the callback
        // records lands behind the tweet's own entry.
        callback(7);
    }

private:
    std::vector<std::string>& calls;
};
