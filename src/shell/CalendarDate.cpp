#include "shell/CalendarDate.h"

#include <array>

CalendarDate::CalendarDate() : time(std::time(nullptr)) { localtime_r(&time, &local); }

CalendarDate CalendarDate::atMidnight(int year, int month, int day) {
    CalendarDate date;
    date.local = std::tm{};
    date.setDate(year, month, day);
    return date;
}

void CalendarDate::setDate(int year, int month, int day) {
    local.tm_year = year - 1900;
    local.tm_mon = month;
    local.tm_mday = day;
    local.tm_isdst = -1;
    time = std::mktime(&local);
}

std::string CalendarDate::dayText() const {
    std::array<char, 20> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d", &local);
    return std::string(text.data()).substr(0, 10);
}
