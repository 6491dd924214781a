#pragma once

#include <cstdint>

// The sheet engine's own generator (xoroshiro64**). Both words take the run's seed, so a run repeats
// exactly for the same seed; a seed of 0 makes every draw 0.
struct t_random_state {
    uint32_t s0 = 0;
    uint32_t s1 = 0;

    void seed(uint32_t value)
    {
        s0 = value;
        s1 = value;
    }

    uint32_t next()
    {
        const uint32_t result = rotl(s0 * 0x9E3779BBu, 5) * 5u;
        const uint32_t t = s1 ^ s0;
        s0 = rotl(s0, 26) ^ t ^ (t << 9);
        s1 = rotl(t, 13);
        return result;
    }

    // A draw below m (m > 0).
    uint32_t below(uint32_t m) { return next() % m; }
    uint8_t bit() { return static_cast<uint8_t>(next() & 1u); }

private:
    static uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
};
