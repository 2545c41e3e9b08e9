/*
 * Compares a stored date's day text with that of a freshly built date, so each call follows the
 * current clock.
 */
#include "shell/GWDateChecks.h"

#include "shell/GWUserData.h"

namespace {

bool isToday(const CalendarDate& date) { return CalendarDate().dayText() == date.dayText(); }

}  // namespace

namespace GWHelperFunctions {

bool userPlayedToday() { return isToday(GWUserData::sharedUserData()->lastPlayed); }

bool userSharedToday() { return isToday(GWUserData::sharedUserData()->lastShared); }

}  // namespace GWHelperFunctions
