/*
 * Turns the game's platform requests into log lines and, where a page is involved, a browser
 * launch. Links and bug reports share one helper that logs a refusal, so their callers hear
 * nothing back. Only a tweet reports an outcome: its callback is parked in a shared slot, which
 * either the launcher's completion or the failure path finishes later.
 */
#include "platform/DesktopPlatformBridge.h"

#include "engine/host/Stage.h"
#include "engine/platform/Log.h"
#include "platform/BrowserLauncher.h"
#include "platform/WebAddress.h"

#ifndef PLATFORM_BUG_REPORT_URL
#define PLATFORM_BUG_REPORT_URL ""
#endif
#ifndef PLATFORM_SHARE_URL
#define PLATFORM_SHARE_URL ""
#endif

namespace {

constexpr const char* LOG_TAG = "PLATFORM";

void logCall(const std::string& call) { engine::logLine(LOG_TAG, call); }

// The warning covers a refused address or a process that did not start. No callback is passed, so
// the exit status of xdg-open goes unreported.
void openLogged(const char* call, const std::string& address) {
    if (!BrowserLauncher::open(address, nullptr)) {
        engine::logWarning(LOG_TAG, std::string(call) + " refused or failed: " + address);
    }
}

}  // namespace

DesktopPlatformBridge::Settings DesktopPlatformBridge::defaultSettings() {
    return Settings{PLATFORM_BUG_REPORT_URL, PLATFORM_SHARE_URL};
}

void DesktopPlatformBridge::goToURL(const std::string& url, const std::string& appUrl) {
    logCall("goToURL " + url + " (app address \"" + appUrl + "\" not used on desktop)");
    openLogged("goToURL", url);
}

void DesktopPlatformBridge::trackScreen(const std::string& name) { logCall("trackScreen " + name); }

void DesktopPlatformBridge::trackEvent(const std::string& name) { logCall("trackEvent " + name); }

void DesktopPlatformBridge::removeTicketNotification() { logCall("removeTicketNotification"); }

void DesktopPlatformBridge::scheduleTicketNotification() { logCall("scheduleTicketNotification"); }

void DesktopPlatformBridge::enablePush() { logCall("enablePush"); }

void DesktopPlatformBridge::disablePush() { logCall("disablePush"); }

void DesktopPlatformBridge::enableScreenSleep() { logCall("enableScreenSleep"); }

void DesktopPlatformBridge::disableScreenSleep() { logCall("disableScreenSleep"); }

void DesktopPlatformBridge::reportBug() {
    logCall("reportBug");
    openLogged("reportBug", settings.bugReportAddress);
}

void DesktopPlatformBridge::tweet(const std::string& message, const std::string& imagePath, TweetCallback callback) {
    // Stored before the launch, so the slot already holds the callback when a completion arrives.
    pendingTweet->replace(std::move(callback));
    logCall("tweet " + message + " with " + imagePath);
    // Only the message is encoded; the share address goes in as it stands and must end where the
    // text belongs.
    const std::string address = settings.shareAddress + WebAddress::percentEncode(message);
    // The completion may arrive after this bridge was replaced; it then reaches nobody.
    const std::weak_ptr<TweetCallbackSlot> slot = pendingTweet;
    const auto complete = [slot](int result) {
        if (const auto alive = slot.lock()) {
            alive->complete(result);
        }
    };
    // The launcher never runs this callback when it returns false, so each tweet completes through
    // just one of the two paths.
    const bool started = BrowserLauncher::open(address, [complete](bool opened) { complete(opened ? 0 : 1); });
    if (!started) {
        engine::logWarning(LOG_TAG, "tweet not shared: cannot open " + address);
        engine::Stage::getInstance().runOnMainThread([complete]() { complete(1); });
    }
}
