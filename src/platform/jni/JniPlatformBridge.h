// The platform bridge over JNI: each call looks up the running activity ("getActivity" on
// "com/dunmoor/baccarat/DMActivity") and calls its method by name and signature; anything missing makes
// the call do nothing. Tweets go to the Twitter class through TwitterAndroid. Main thread only.
#pragma once

#include "platform/PlatformBridge.h"

#include <jni.h>

class JniPlatformBridge : public PlatformBridge {
public:
    // The library's start-up step: caches the bridge's classes and methods (Helper::initialize) and
    // installs this bridge as the current one. A null environment changes nothing.
    static void installWith(JNIEnv* env);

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
    void tweet(const std::string& message, const std::string& imagePath, TweetCallback callback) override;
    // The JVM's default locale as a language tag; the environment's when there is no JVM.
    std::string systemLocale() override;
};
