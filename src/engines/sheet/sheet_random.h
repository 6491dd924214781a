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

    static uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
};

// Moves the generator past `draws` draws at once, as drawing them one by one would, in a few
// hundred steps whatever the count: the generator's step is linear over the bits of its state, so
// each power of two of steps is one 64 by 64 bit matrix, worked out once. Lets threads start where a
// serial run of draws would have reached.
void skip_draws(t_random_state& random, uint64_t draws);

// Draws below one m many times over: the values of below(m), with the remainder taken by two
// multiplications instead of a division (exact for every 32-bit draw and every m > 0).
class t_draws_below {
public:
    explicit t_draws_below(uint32_t m) : m_(m), reciprocal_(UINT64_MAX / m + 1) {}

    uint32_t next(t_random_state& random) const
    {
        const uint64_t low = reciprocal_ * random.next();
        return static_cast<uint32_t>((static_cast<unsigned __int128>(low) * m_) >> 64);
    }

private:
    uint32_t m_;
    uint64_t reciprocal_;
};
