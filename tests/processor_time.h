#pragma once

#include <time.h>

// The time this thread has spent on a processor, which other work on the machine does not stretch.
inline double processor_seconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
