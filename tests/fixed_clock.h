#pragma once

// The moment tests stamp file names and project metadata with: 13:05:07 on 24 October 2025.

#include <ctime>

// As a broken-down local time, without daylight saving.
inline std::tm fixed_local_time()
{
    std::tm time{};
    time.tm_year = 125;
    time.tm_mon = 9;
    time.tm_mday = 24;
    time.tm_hour = 13;
    time.tm_min = 5;
    time.tm_sec = 7;
    return time;
}

// As a clock reading: that local time, in whatever daylight saving the zone then has.
inline std::time_t fixed_clock()
{
    std::tm local = fixed_local_time();
    local.tm_isdst = -1;
    return std::mktime(&local);
}
