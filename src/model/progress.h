#pragma once

// How a long step says how far it has come, for a window to show: done of total, told every so
// often by the loops that take long on a large table. A null progress is told nothing.

#include <cstdint>

class t_progress {
public:
    virtual ~t_progress() = default;
    virtual void advance(std::uint64_t done, std::uint64_t total) = 0;
};

// Tells progress of every 1024th step, the first included.
inline void tell_progress(t_progress* progress, std::uint64_t done, std::uint64_t total)
{
    if (progress != nullptr && done % 1024 == 0) progress->advance(done, total);
}
