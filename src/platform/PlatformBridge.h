// The game's calls into the platform activity, behind one interface: a JNI implementation (Android, or a
// desktop JVM in tests) and a desktop one for the Linux program. It does not apply the player-data rules
// around notifications and push; GWPlatformCalls.h does that on top of it.
#pragma once

#include <functional>
#include <memory>
#include <string>

class PlatformBridge {
public:
    // Receives 0 when the tweet was posted and any other value when it was not; runs on the main thread.
    using TweetCallback = std::function<void(int)>;

    virtual ~PlatformBridge() = default;

    // Opens appUrl when the matching app is present, otherwise url; appUrl may be empty.
    virtual void goToURL(const std::string& url, const std::string& appUrl) = 0;
    virtual void trackScreen(const std::string& name) = 0;
    virtual void trackEvent(const std::string& name) = 0;
    virtual void removeTicketNotification() = 0;
    virtual void scheduleTicketNotification() = 0;
    virtual void enablePush() = 0;
    virtual void disablePush() = 0;
    virtual void enableScreenSleep() = 0;
    virtual void disableScreenSleep() = 0;
    virtual void reportBug() = 0;
    // Lets the player post the message with the image attached. A pending callback is dropped, never called.
    virtual void tweet(const std::string& message, const std::string& imagePath, TweetCallback callback) = 0;
    // The language the device is set to, as a locale name or language tag ("zh_CN.UTF-8", "zh-Hans-CN");
    // empty when unknown. By default the first of LC_ALL, LC_MESSAGES and LANG that is set.
    virtual std::string systemLocale();

    // The bridge in use: the desktop one until the host installs another. Main thread only.
    static PlatformBridge& current();
    // Installs a bridge (the Android glue installs the JNI one; tests install fakes). Null restores the default.
    static void install(std::unique_ptr<PlatformBridge> bridge);
};
