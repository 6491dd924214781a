// Stand-in until the pattern method is built: the driver asks `pattern_method_available` and skips
// both variants.
#include "engines/linear/pattern_method.h"

bool pattern_method_available()
{
    return false;
}

void pattern_method_straight(t_linear_engine_solution&, const t_linear_piece_list&, const t_linear_stock_list&, int,
                             std::uint32_t, int, int, t_linear_engine_context&)
{
}

void pattern_method_angled(t_linear_engine_solution&, const t_linear_piece_list&, const t_linear_stock_list&, int,
                           std::uint32_t, int, int, t_linear_engine_context&, std::vector<t_linear_engine_bar>& pool)
{
    pool.clear();
}
