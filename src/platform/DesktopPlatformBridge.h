// The platform bridge of the Linux program: links open in the user's browser through `xdg-open` (no
// shell; http and https only), analytics and notification calls become one stdout line each, the bug
// report opens its address, and a tweet opens the share address with the text. No accounts, no posting.
#pragma once

#include "platform/PlatformBridge.h"
#include "platform/TweetCallbackSlot.h"

#include <memory>
#include <string>

class DesktopPlatformBridge : public PlatformBridge {
public:
    struct Settings {
        std::string bugReportAddress;
        std::string shareAddress;  // the percent-encoded text is appended
    };
    // The build settings PLATFORM_BUG_REPORT_URL and PLATFORM_SHARE_URL.
    static Settings defaultSettings();

    DesktopPlatformBridge() : DesktopPlatformBridge(defaultSettings()) {}
    explicit DesktopPlatformBridge(Settings settings) : settings(std::move(settings)) {}

    void goToURL(const std::string& url, const std::string& appUrl) override;
    void trackScreen(const std::string& name) override;
    void trackEvent(const std::string& name) override;
    void removeTicketNotification() override;
    void scheduleTicketNotification() override;
    void enablePush() override;
    void disablePush() override;
    void enableScreenSleep() override;
    void disableScreenSleep() override;
    void reportBug() override;
    // The callback gets 0 on the main thread when the browser was opened, 1 when it was not.
    void tweet(const std::string& message, const std::string& imagePath, TweetCallback callback) override;

private:
    Settings settings;
    std::shared_ptr<TweetCallbackSlot> pendingTweet = std::make_shared<TweetCallbackSlot>();
};
