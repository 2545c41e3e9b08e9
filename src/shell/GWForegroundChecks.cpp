/*
 * Holds one replaceable function for the daily-ticket check and passes the redeem-code check on to
 * RedeemCodes, so callers trigger both without knowing which feature is installed.
 */
#include "shell/GWForegroundChecks.h"

#include "shell/GWDailyTicket.h"
#include "shell/RedeemCodes.h"
#include "shell/RedeemPopup.h"

#include <utility>

namespace GWHelperFunctions {

namespace {

std::function<void()>& dailyTicketCheck() {
    static std::function<void()> check;
    return check;
}

}  // namespace

void checkForDailyTicket() {
    // Calling an empty std::function throws, so nothing runs until a check is installed.
    if (dailyTicketCheck()) dailyTicketCheck()();
}

void checkRedeemCodeQueue() { RedeemCodes::runQueueCheck(); }

void setDailyTicketCheck(std::function<void()> check) { dailyTicketCheck() = std::move(check); }

void installGameChecks() {
    setDailyTicketCheck(GWDailyTicket::check);
    RedeemCodes::setQueueCheck(openNextRedeemCode);
}

}  // namespace GWHelperFunctions
