#include "common/linear_generated_jobs.h"

#include <algorithm>
#include <cmath>

#include "engines/linear/pattern_generation.h"

namespace {

// splitmix64: small, fast and the same on every platform.
struct t_job_random {
    std::uint64_t state;

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
};

t_linear_instance generate_job(t_job_random& random, const std::string& name, int piece_count, int length_count,
                               int bar_length, int bar_count, int shortest, int longest, int kerf)
{
    t_linear_instance job;
    job.name = name;
    job.folder = "pattern_jobs";
    job.kerf = kerf;
    job.bars.push_back({static_cast<double>(bar_length), bar_count});
    std::vector<int> lengths;
    while (static_cast<int>(lengths.size()) < length_count) {
        const int length = random.between(shortest, longest);
        if (std::find(lengths.begin(), lengths.end(), length) == lengths.end()) lengths.push_back(length);
    }
    for (int length : lengths) job.pieces.push_back({static_cast<double>(length), 1});
    for (int left = piece_count - length_count; left > 0; --left) job.pieces[random.next() % job.pieces.size()].quantity += 1;
    return job;
}

} // namespace

t_linear_instance generate_straight_job(std::uint64_t seed, int piece_count, int length_count, int bar_length,
                                        int bar_count, int shortest, int longest, int kerf)
{
    t_job_random random{seed};
    t_linear_instance job = generate_job(random, "straight_" + std::to_string(piece_count), piece_count, length_count,
                                         bar_length, bar_count, shortest, longest, kerf);
    job.reference = material_bound(job);
    return job;
}

t_linear_instance generate_angled_job(std::uint64_t seed, int piece_count, int length_count, int bar_length,
                                      int bar_count, int shortest, int longest, int kerf, int profile_height)
{
    t_job_random random{seed};
    t_linear_instance job = generate_job(random, "angled_" + std::to_string(piece_count), piece_count, length_count,
                                         bar_length, bar_count, shortest, longest, kerf);
    job.profile_height = profile_height;
    for (auto& piece : job.pieces) {
        piece.angle_1 = random.next() % 2 == 0 ? 45.0 : 90.0;
        piece.angle_2 = random.next() % 2 == 0 ? 45.0 : 90.0;
    }
    job.reference = material_bound(job);
    return job;
}

t_linear_instance cut_straight(const t_linear_instance& job)
{
    t_linear_instance straight = job;
    straight.name += "_cut_straight";
    for (auto& piece : straight.pieces) piece.angle_1 = piece.angle_2 = 90.0;
    straight.reference = material_bound(straight);
    return straight;
}

std::vector<t_linear_instance> pattern_method_jobs()
{
    std::vector<t_linear_instance> jobs;
    jobs.push_back(generate_straight_job(20261227, 50000, 40, 6000, 6000, 100, 1200, 0));
    jobs.push_back(generate_angled_job(20261228, 2000, 30, 6000, 1000, 300, 1500, 4, 60));
    jobs.push_back(cut_straight(jobs.back()));
    return jobs;
}

int material_bound(const t_linear_instance& job)
{
    if (job.bars.empty()) return 0;
    double material = 0.0;
    for (const auto& piece : job.pieces) {
        double length = piece.length + job.kerf;
        for (double angle : {piece.angle_1, piece.angle_2})
            if (std::fabs(angle - 90.0) > 1e-6)
                length -= job.profile_height / std::tan(std::min(angle, 180.0 - angle) * M_PI / 180.0) / 2.0;
        material += length * piece.quantity;
    }
    return static_cast<int>(std::ceil(material / (job.bars.front().length + job.kerf) - 1e-9));
}

double pattern_lp_value(const t_linear_instance& job)
{
    std::vector<t_pattern_piece_class> pieces;
    std::vector<t_pattern_stock_class> stocks;
    const int kerf = static_cast<int>(std::lround(job.kerf));
    for (const auto& piece : job.pieces) pieces.push_back({static_cast<int>(std::lround(piece.length)) + kerf, piece.quantity, 0});
    for (const auto& bar : job.bars) stocks.push_back({static_cast<int>(std::lround(bar.length)) + kerf, bar.quantity, 0, 1.0});
    // More patterns than the limited enumeration takes: the LP method starts from its seeds.
    std::vector<t_cutting_pattern> list(max_enumerated_patterns + 1, t_cutting_pattern(static_cast<int>(pieces.size())));
    solve_patterns_by_lp(pieces, stocks, list, 100, 0, 0, kerf);
    double bars = 0.0;
    for (const auto& pattern : list) bars += pattern.bar_count;
    return list.empty() || bars <= 0.0 ? -1.0 : bars;
}
