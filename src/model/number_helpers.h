#pragma once

// Comparing and rounding plain numbers, shared by the engines, the runs and the writers.

// 0 when |a - b| <= tolerance, else -1 when a < b and 1 when a > b.
int compare_with_tolerance(double a, double b, double tolerance);

// x rounded half away from zero to n decimals, by the integer part of (10^(n+1) x +- 5) / 10 over
// 10^n: 2.345 gives 2.35, -2.345 gives -2.35, and 1.005 with 2 decimals gives 1.0, because 1.005 is
// a little less as a double. With n = 0 it tests whether a scaled size is integral. A non-finite x
// is returned as it is.
double round_to_decimals(double x, int n);
