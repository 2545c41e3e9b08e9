/*
 * Keeps the two halves in step by deriving one from the other: the constructor fills local from
 * time, and setDate() computes time from local.
 */
#include "shell/CalendarDate.h"

#include <array>

namespace {

std::function<std::time_t()>& clockSource() {
    static std::function<std::time_t()> clock;
    return clock;
}

std::time_t now() { return clockSource() ? clockSource()() : std::time(nullptr); }

}  // namespace

CalendarDate::CalendarDate() : time(now()) { localtime_r(&time, &local); }

void CalendarDate::setClock(std::function<std::time_t()> clock) { clockSource() = std::move(clock); }

CalendarDate CalendarDate::atMidnight(int year, int month, int day) {
    CalendarDate date;
    // Clears the current hour, minute and second, which setDate() would otherwise keep.
    date.local = std::tm{};
    date.setDate(year, month, day);
    return date;
}

void CalendarDate::setDate(int year, int month, int day) {
    local.tm_year = year - 1900;
    local.tm_mon = month;
    local.tm_mday = day;
    // Lets mktime work out daylight saving for the new date instead of reusing the old date's
    // flag.
    local.tm_isdst = -1;
    // Also normalises local: day 32 of month 0 becomes 1 February.
    time = std::mktime(&local);
}

std::string CalendarDate::dayText() const {
    std::array<char, 20> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d", &local);
    return std::string(text.data()).substr(0, 10);
}
