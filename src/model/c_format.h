#pragma once

// printf into a std::string of whatever length the text needs, under the numeric locale in force.

#include <string>

std::string format_c(const char* format, ...) __attribute__((format(printf, 1, 2)));
