#include "common/bench_arguments.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

bool read_bench_arguments(int argc, char** argv, const std::vector<t_bench_option>& options,
                          std::vector<std::filesystem::path>& paths, std::string& error)
{
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (!arg.starts_with("--")) {
            if (!std::filesystem::exists(arg)) {
                error = arg;
                error += ": no such file or folder";
                return false;
            }
            paths.emplace_back(arg);
            continue;
        }
        const t_bench_option* option = nullptr;
        for (const t_bench_option& candidate : options)
            if (candidate.name == arg) option = &candidate;
        if (option == nullptr) {
            error = arg;
            error += ": unknown option";
            return false;
        }
        if (option->takes_value && a + 1 >= argc) {
            error = arg;
            error += " needs a value";
            return false;
        }
        const std::string value = option->takes_value ? argv[++a] : std::string();
        if (!option->apply(value)) {
            error = arg;
            error.append(" ").append(value).append(": value not allowed");
            return false;
        }
    }
    return true;
}

bool read_int_at_least(const std::string& text, int low, int& out)
{
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || value < low) return false;
    out = value;
    return true;
}

bool read_int_within(const std::string& text, int low, int high, int& out)
{
    int value = 0;
    if (!read_int_at_least(text, low, value) || value > high) return false;
    out = value;
    return true;
}

bool read_real_at_least(const std::string& text, double low, double& out)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value < low) return false;
    out = value;
    return true;
}
