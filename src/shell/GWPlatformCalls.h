// The game's wrappers around the platform bridge, with the player-data rules of notifications and push.
// They run on the main thread, report nothing back and never save the player data.
#pragma once

namespace GWHelperFunctions {

// Null stands for the empty string; an empty appUrl is still passed on.
void goToURL(const char* url, const char* appUrl);
void trackScreen(const char* name);
void trackEvent(const char* name);
void removeTicketNotification();
// Always removes first; schedules only while the player data's localNotifications flag is set.
void scheduleTicketNotification();
// Set the player data's pushNotifications flag (true / false) before calling the platform.
void enablePush();
void disablePush();
void enableScreenSleep();
void disableScreenSleep();
// The options popup's report-a-bug button.
void reportBug();

}  // namespace GWHelperFunctions
