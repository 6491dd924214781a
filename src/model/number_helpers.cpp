#include "model/number_helpers.h"

#include <cmath>

int compare_with_tolerance(double a, double b, double tolerance)
{
    if (std::fabs(a - b) <= tolerance) return 0;
    return a < b ? -1 : 1;
}

double round_to_decimals(double x, int n)
{
    if (!std::isfinite(x)) return x;
    const double scale = std::pow(10.0, n);
    const double y = (scale * 10 * x + (x < 0 ? -5 : 5)) / 10;
    // std::trunc keeps every magnitude defined, where a cast to an integer would not.
    return std::trunc(y) / scale;
}
