#include "engines/sheet/sheet_random.h"

#include <array>

namespace {

// A linear map of the 64 state bits (s0 low, s1 high), kept as the images of the unit bits.
using t_bit_matrix = std::array<uint64_t, 64>;

uint64_t pack(const t_random_state& r) { return r.s0 | static_cast<uint64_t>(r.s1) << 32; }

uint64_t image(const t_bit_matrix& m, uint64_t state)
{
    uint64_t result = 0;
    for (int bit = 0; bit < 64; ++bit) result ^= m[bit] & (0 - ((state >> bit) & 1));
    return result;
}

// m applied twice.
t_bit_matrix squared(const t_bit_matrix& m)
{
    t_bit_matrix result;
    for (int bit = 0; bit < 64; ++bit) result[bit] = image(m, m[bit]);
    return result;
}

// The step over 2^k draws, for every k.
std::array<t_bit_matrix, 64> make_powers()
{
    std::array<t_bit_matrix, 64> powers;
    for (int bit = 0; bit < 64; ++bit) {
        const uint64_t unit = uint64_t{1} << bit;
        t_random_state r{static_cast<uint32_t>(unit), static_cast<uint32_t>(unit >> 32)};
        r.next();
        powers[0][bit] = pack(r);
    }
    for (int k = 1; k < 64; ++k) powers[k] = squared(powers[k - 1]);
    return powers;
}

}  // namespace

void skip_draws(t_random_state& random, uint64_t draws)
{
    static const std::array<t_bit_matrix, 64> powers = make_powers();
    uint64_t state = pack(random);
    for (int k = 0; draws != 0; ++k, draws >>= 1)
        if ((draws & 1) != 0) state = image(powers[k], state);
    random.s0 = static_cast<uint32_t>(state);
    random.s1 = static_cast<uint32_t>(state >> 32);
}
