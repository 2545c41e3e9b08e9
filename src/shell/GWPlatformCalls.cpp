/*
 * Forwards the game's platform requests to the current PlatformBridge, turning C strings into
 * std::string on the way. Only the notification and push calls also touch the player record, and
 * that change stays in memory until someone saves.
 */
#include "shell/GWPlatformCalls.h"

#include "platform/PlatformBridge.h"
#include "shell/GWUserData.h"

namespace GWHelperFunctions {

namespace {
// Building a std::string from a null pointer is undefined, so null becomes the empty string here.
std::string text(const char* value) { return value != nullptr ? std::string(value) : std::string(); }
}  // namespace

void goToURL(const char* url, const char* appUrl) { PlatformBridge::current().goToURL(text(url), text(appUrl)); }

void trackScreen(const char* name) { PlatformBridge::current().trackScreen(text(name)); }

void trackEvent(const char* name) { PlatformBridge::current().trackEvent(text(name)); }

void removeTicketNotification() { PlatformBridge::current().removeTicketNotification(); }

void scheduleTicketNotification() {
    // Runs before the flag is tested, so a call made with local notifications switched off still
    // cancels the pending one.
    removeTicketNotification();
    if (GWUserData::sharedUserData()->localNotifications) {
        PlatformBridge::current().scheduleTicketNotification();
    }
}

void enablePush() {
    GWUserData::sharedUserData()->pushNotifications = true;
    PlatformBridge::current().enablePush();
}

void disablePush() {
    GWUserData::sharedUserData()->pushNotifications = false;
    PlatformBridge::current().disablePush();
}

void enableScreenSleep() { PlatformBridge::current().enableScreenSleep(); }

void disableScreenSleep() { PlatformBridge::current().disableScreenSleep(); }

void reportBug() { PlatformBridge::current().reportBug(); }

}  // namespace GWHelperFunctions
