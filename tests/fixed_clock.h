#pragma once

// The moment tests stamp file names and project metadata with: 13:05:07 on 24 October 2025, and
// the way to write any other moment a test needs.

#include <ctime>

// A broken-down local time, without daylight saving; month 1 is January.
inline std::tm local_time(int year, int month, int day, int hour, int minute, int second)
{
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

// That local time as a clock reading, in whatever daylight saving the zone then has.
inline std::time_t clock_reading(std::tm local)
{
    local.tm_isdst = -1;
    return std::mktime(&local);
}

inline std::tm fixed_local_time() { return local_time(2025, 10, 24, 13, 5, 7); }
inline std::time_t fixed_clock() { return clock_reading(fixed_local_time()); }
