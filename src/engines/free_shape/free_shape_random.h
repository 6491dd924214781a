#pragma once

#include <cstdint>

// The free-shape engine's own random numbers: one sequence per seed, drawn only on the thread that
// runs the engine, so a run repeats exactly for a given seed.
struct t_free_shape_random {
    std::uint32_t state = 0;

    void seed(std::uint32_t value) { state = value; }

    // A value from 0 to 32767.
    int next()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }
};
