#pragma once

// Command lines of the benchmark drivers: each driver declares its options, and an argument it does
// not know is refused with a message instead of being taken for a path or read as something else.
// Arguments that are no option name instance files or folders, which must exist.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct t_bench_option {
    std::string name;  // "--runs"
    bool takes_value = true;
    // Takes the value (empty for a flag); false when the value is not one the option allows.
    std::function<bool(const std::string& value)> apply;
};

// Reads argv[1..]; false with the message to print when an argument is refused.
bool read_bench_arguments(int argc, char** argv, const std::vector<t_bench_option>& options,
                          std::vector<std::filesystem::path>& paths, std::string& error);

// The whole text as an int of at least low; false otherwise.
bool read_int_at_least(const std::string& text, int low, int& out);
// The whole text as an int within low..high.
bool read_int_within(const std::string& text, int low, int high, int& out);
// The whole text as a finite number of at least low.
bool read_real_at_least(const std::string& text, double low, double& out);
