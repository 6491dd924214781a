#include "project/run_preparation.h"

#include <string>
#include <unordered_set>

namespace {

void set_random_seeds(t_technical_parameters& settings, std::int32_t seed)
{
    settings.rectangular.random_seed = seed;
    settings.linear.random_seed = seed;
    settings.true_shape.random_seed = seed;
}

}  // namespace

void prepare_run(t_project& project)
{
    project.clear_results();
    set_random_seeds(project.technical_parameters, 1);
}

bool materials_match(const t_project& project)
{
    std::unordered_set<std::wstring> stock_materials;
    for (const t_stock_record& row : project.stock.rows)
        if (row.use_it != 0) stock_materials.insert(row.material);
    for (const t_part_record& part : project.parts.rows)
        if (part.use_it != 0 && stock_materials.count(part.material) != 0) return true;
    return false;
}

void discard_run_results(t_project& project)
{
    project.clear_results();
    set_random_seeds(project.technical_parameters, 0);
}
