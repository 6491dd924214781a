#include "project/run_preparation.h"

void prepare_run(t_project& project)
{
    project.clear_results();
    t_technical_parameters& settings = project.technical_parameters;
    settings.rectangular.random_seed = 1;
    settings.linear.random_seed = 1;
    settings.true_shape.random_seed = 1;
}
