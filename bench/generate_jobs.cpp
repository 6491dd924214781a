// Writes the large generated jobs as instance files, from fixed seeds, so that every machine times
// the same jobs through the engine benchmarks:
//
//   tavlo_bench_generate FOLDER
//
//   FOLDER/linear/generated/angled_5000.txt             5,000 pieces of distinct lengths 300 to 5299, ends
//                                                       of 45, 60, 90 or 135 and 45, 90 or 120 degrees,
//                                                       bars of 6000
//   FOLDER/linear/generated/angled_5000_profile_40.txt  the same on a profile 40 high
//   FOLDER/sheet/generated/identical_20000.txt          20,000 and 100,000 identical parts of 400 x 300
//   FOLDER/sheet/generated/identical_100000.txt         on sheets of 2800 x 2070
//   FOLDER/sheet/generated/distinct_1000.txt            1,000 and 5,000 parts of distinct sizes from
//   FOLDER/sheet/generated/distinct_5000.txt            100 to 1200 by 100 to 800 on those sheets
//   FOLDER/sheet/generated/distinct_200000.txt          200,000 such parts, for the time a Stop takes
//   FOLDER/sheet/generated/copies_1_to_3_100000.txt     100,000 such sizes of 1 to 3 parts each, likewise
//
// then e.g. `scripts/bench linear FOLDER/linear/generated --level 1` or
// `scripts/bench sheet FOLDER/sheet/generated/identical_100000.txt --level 1 --mode oriented`.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// splitmix64: small and the same on every platform.
struct t_job_random {
    std::uint64_t state;

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

bool write_file(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "tavlo_bench_generate: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

std::string angled_bar_job(const std::string& name, int profile_height)
{
    t_job_random random{20261243};
    const int start_angles[] = {45, 60, 90, 135};
    const int end_angles[] = {45, 90, 120};
    std::vector<int> lengths(5000);
    std::iota(lengths.begin(), lengths.end(), 300);
    // Listed in a shuffled order, so that no reader gets them sorted for free.
    for (std::size_t i = lengths.size() - 1; i > 0; --i)
        std::swap(lengths[i], lengths[static_cast<std::size_t>(random.below(static_cast<int>(i) + 1))]);
    std::string text = "# " + name + ": generated, no reference\n";
    if (profile_height > 0) text += "profile " + std::to_string(profile_height) + "\n";
    text += "bar 6000 5000\n";
    for (const int length : lengths)
        text += "piece " + std::to_string(length) + " 1 " + std::to_string(start_angles[random.below(4)]) + " " +
                std::to_string(end_angles[random.below(3)]) + "\n";
    return text;
}

std::string identical_sheet_job(int count)
{
    return "# identical_" + std::to_string(count) + ": generated, no reference\nsheet 2800 2070 " +
           std::to_string(count) + "\npart 400 300 " + std::to_string(count) + "\n";
}

// count distinct sizes of 1 to most_copies parts each, and as many sheets as parts.
std::string distinct_sheet_job(const std::string& name, int count, std::uint64_t seed, int most_copies = 1)
{
    t_job_random random{seed};
    std::set<std::pair<int, int>> sizes;
    std::string parts;
    int part_count = 0;
    while (static_cast<int>(sizes.size()) < count) {
        const std::pair<int, int> size{100 + random.below(1101), 100 + random.below(701)};
        if (!sizes.insert(size).second) continue;
        const int copies = most_copies > 1 ? 1 + random.below(most_copies) : 1;
        parts += "part " + std::to_string(size.first) + " " + std::to_string(size.second) + " " +
                 std::to_string(copies) + "\n";
        part_count += copies;
    }
    return "# " + name + ": generated, no reference\nsheet 2800 2070 " + std::to_string(part_count) + "\n" + parts;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || std::string(argv[1]).starts_with("--")) {
        std::fprintf(stderr, "usage: tavlo_bench_generate FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path bars = folder / "linear" / "generated";
    const std::filesystem::path sheets = folder / "sheet" / "generated";
    const bool written = write_file(bars / "angled_5000.txt", angled_bar_job("angled_5000", 0)) &&
                         write_file(bars / "angled_5000_profile_40.txt", angled_bar_job("angled_5000_profile_40", 40)) &&
                         write_file(sheets / "identical_20000.txt", identical_sheet_job(20000)) &&
                         write_file(sheets / "identical_100000.txt", identical_sheet_job(100000)) &&
                         write_file(sheets / "distinct_1000.txt",
                                    distinct_sheet_job("distinct_1000", 1000, 20261244)) &&
                         write_file(sheets / "distinct_5000.txt",
                                    distinct_sheet_job("distinct_5000", 5000, 20261245)) &&
                         write_file(sheets / "distinct_200000.txt",
                                    distinct_sheet_job("distinct_200000", 200000, 20261246)) &&
                         write_file(sheets / "copies_1_to_3_100000.txt",
                                    distinct_sheet_job("copies_1_to_3_100000", 100000, 20261247, 3));
    return written ? 0 : 1;
}
