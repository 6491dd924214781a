#pragma once

#include <cstdint>

// The random numbers of the linear and free-shape engines: one sequence per seed, so that a run
// repeats exactly for a given seed. The engines never use the C library's generator.
struct t_engine_random {
    std::uint32_t state = 0;

    void seed(std::uint32_t value) { state = value; }

    // A value from 0 to 32767.
    int next()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }
};
