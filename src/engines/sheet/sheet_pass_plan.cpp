// The passes a run makes for its size and level.

#include "engines/sheet/sheet_pass_plan.h"

#include <algorithm>
#include <utility>

namespace {

struct t_size_class {
    int repeats;
    int stall_limit;
};

t_size_class size_class(int c)
{
    if (c <= 199) return {10, 10};
    if (c <= 500) return {5, 5};
    if (c <= 1000) return {3, 6};
    if (c <= 1999) return {2, 5};
    return {1, 5};
}

// The level cap h and the pass count g of the second phase.
std::pair<int, int> second_phase(int c, int level)
{
    auto passes_from = [](int m) { return m > 20 ? 10 : m > 10 ? 5 : m > 5 ? 3 : m > 3 ? 2 : 1; };
    if (c >= 10001) return {std::min(level, 10), 1};
    if (c >= 5001) return {std::min(level, 20), 1};
    if (c >= 1001) return {std::min(level, 100), 1};
    if (c >= 601) return {std::min(level, 200), 1};
    int h;
    int factor;
    if (c >= 501) {
        h = std::min(level, 200);
        factor = 2;
    } else if (c >= 401) {
        h = std::min(level, 300);
        factor = 2;
    } else if (c >= 200) {
        h = std::min(level, 300);
        factor = 3;
    } else if (c >= 101) {
        h = std::min(level, 300);
        factor = 4;
    } else if (c == 100) {
        h = std::min(level, 400);
        factor = 4;
    } else if (c >= 50) {
        h = std::min(level, 400);
        factor = 5;
    } else {
        h = std::min(level, 400);
        factor = 7;
    }
    return {h, passes_from(factor * (h / 100 + 1))};
}

}  // namespace

t_sheet_pass_plan sheet_pass_plan(int c, int level, int part_count)
{
    t_sheet_pass_plan plan;
    const t_size_class sc = part_count == 1 ? t_size_class{1, 3} : size_class(c);
    plan.repeats = sc.repeats;
    plan.stall_limit = sc.stall_limit;
    const auto [h, g] = second_phase(c, level);
    plan.level = h;
    plan.passes = h > 5 ? g : 0;
    return plan;
}
