#include "shell/GWDateChecks.h"

#include "shell/GWUserData.h"

namespace {

bool isToday(const CalendarDate& date) {
    CalendarDate today;
    today.local.tm_hour = 0;
    today.local.tm_min = 0;
    today.local.tm_sec = 0;
    today.setDate(today.year(), today.month(), today.day());
    return today.dayText() == date.dayText();
}

}  // namespace

namespace GWHelperFunctions {

bool userPlayedToday() { return isToday(GWUserData::sharedUserData()->lastPlayed); }

bool userSharedToday() { return isToday(GWUserData::sharedUserData()->lastShared); }

}  // namespace GWHelperFunctions
