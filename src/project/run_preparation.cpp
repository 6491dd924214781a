#include "project/run_preparation.h"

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

void discard_run_results(t_project& project)
{
    project.clear_results();
    set_random_seeds(project.technical_parameters, 0);
}
