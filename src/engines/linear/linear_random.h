#pragma once

#include <cstdint>

// The linear engine's own random numbers. Plans repeat for one seed only with exactly this sequence,
// so the engine never uses the C library's generator.
struct t_linear_random {
    std::uint32_t state = 0;

    void seed(std::uint32_t value) { state = value; }

    // A value from 0 to 32767.
    int next()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }
};
