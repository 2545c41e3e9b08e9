// The two checks that run when the game returns to the foreground and when the main menu has finished
// entering: the daily ticket, then the queued redeem codes. Each runs the check its feature installed;
// until then it does nothing. They show nothing themselves and never save.
#pragma once

#include <functional>

namespace GWHelperFunctions {

// Runs the check the daily-ticket feature installs with setDailyTicketCheck.
void checkForDailyTicket();
// Runs the redeem-code queue check (RedeemCodes::setQueueCheck installs it).
void checkRedeemCodeQueue();

// An empty function makes the daily-ticket check do nothing again.
void setDailyTicketCheck(std::function<void()> check);

// Installs the game's own two checks (the free daily ticket and the redeem popup's queue check). The
// programs call it once before launch; tests install what they exercise.
void installGameChecks();

}  // namespace GWHelperFunctions
