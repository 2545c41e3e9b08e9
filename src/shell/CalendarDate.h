// A calendar instant kept together with its broken-down local time. Changing the
// date goes through the normalising local-time conversion so both halves agree.
#pragma once

#include <ctime>
#include <functional>
#include <string>

struct CalendarDate {
    std::time_t time = 0;
    std::tm local{};

    // The current time, read from the clock below.
    CalendarDate();

    // Where "now" comes from: the system clock unless a test sets another. Empty restores it.
    static void setClock(std::function<std::time_t()> clock);

    // Midnight local time of the given day; month is 0 to 11 as in std::tm.
    static CalendarDate atMidnight(int year, int month, int day);

    // Sets year, month (0 to 11) and day, keeping the time of day, and recomputes
    // the time value; out-of-range parts roll over the way mktime does.
    void setDate(int year, int month, int day);

    int year() const { return local.tm_year + 1900; }
    int month() const { return local.tm_mon; }
    int day() const { return local.tm_mday; }

    // "YYYY-MM-DD" of the local time.
    std::string dayText() const;
};
